#pragma once
// Keyframe clips, a player for them and a small state machine on top.
//
//   eng::Clip walk("walk", 0.6f);
//   walk.position("legs", {{0, {0, 0}}, {0.3f, {0, 0.1f}}, {0.6f, {0, 0}}})
//       .flip_book("", {"zombie_walk_0", "zombie_walk_1"}, 0.15f)
//       .event(0.3f, msg::Step);
//   auto& anim = zombie.add<eng::Animator>();
//   anim.add(walk).add(hit_clip);
//   anim.state("walk").state("hit");
//   anim.on_trigger(eng::Animator::kAny, "hit", "hit");   // "hit" is a once clip: back to walk after
//   anim.set_trigger("hit");
//
// Clips animate parts of the object by path ("" is the object itself, "arm/hand" a descendant).
// Playback runs after the frame's routines, on game time unless `unscaled_time` is set.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/message.hpp"
#include "engine/object.hpp"

namespace eng {

class AnimationSystem;
class SpriteRenderer;
class SpriteStrip;

enum class Interp { Linear, Step };

class Clip {
  public:
    template <class V>
    struct Key {
        float time;
        V value;
    };
    using Setter = std::function<void(Object&, float)>;

    Clip() = default;
    Clip(std::string clip_name, float clip_length, bool looping = true)
        : name(std::move(clip_name)), length(clip_length), loop(looping) {}

    std::string name;
    float length = 1;  // seconds
    bool loop = true;  // false: plays once and holds its last pose

    Clip& position(std::string path, std::vector<Key<Vec2>> keys, Interp i = Interp::Linear);
    Clip& rotation(std::string path, std::vector<Key<float>> keys, Interp i = Interp::Linear);  // degrees
    Clip& scale(std::string path, std::vector<Key<Vec2>> keys, Interp i = Interp::Linear);
    Clip& color(std::string path, std::vector<Key<Color>> keys,
                Interp i = Interp::Linear);                                 // the sprite's tint
    Clip& sprites(std::string path, std::vector<Key<std::string>> frames);  // the sprite's name, held
    // Frames evenly spaced from time 0.
    Clip& flip_book(std::string path, const std::vector<std::string>& frames, float seconds_each);
    Clip& active(std::string path, std::vector<Key<bool>> keys);
    // The alpha of every sprite and sprite strip part at and below the path, as a number, a pop or
    // a hit fades out whole. They are found when playback starts and again after something leaves
    // the part; a sprite added below it later joins at the next start. The alpha is set when the
    // track's value changes (and once when the parts are found): one set by other code in between
    // stands until the track moves on.
    Clip& alpha(std::string path, std::vector<Key<float>> keys, Interp i = Interp::Linear);
    // Any number the engine cannot see, such as a widget's alpha: set(target, value).
    Clip& value(std::string path, Setter set, std::vector<Key<float>> keys, Interp i = Interp::Linear);
    // Sends a message to the animated object each time playback passes `time` (0 <= time < length).
    Clip& event(float time, std::string message);
    Clip& event(float time, const Message<>& m) { return event(time, std::string(m.name)); }

    // Poses `root` as it stands at time t (clamped to the clip); sends no events.
    void sample(Object& root, float t) const;
    // Every sprite name the clip shows, for checks that the art exists.
    std::vector<std::string> sprite_names() const;

    enum class Channel { Position, Rotation, Scale, Color, Sprite, Active, Value, Alpha };
    struct Track {
        std::string path;
        Channel channel;
        Interp interp;
        std::vector<float> times;
        std::vector<Color> values;       // up to four numbers a key, whatever the channel
        std::vector<std::string> names;  // sprite frames
        Setter set;
    };
    struct Event {
        float time;
        std::string message;
    };
    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<Event>& events() const { return events_; }
    // Whether posing may run code: a value track's setter, or an active track's parts waking.
    bool runs_code() const { return runs_code_; }

  private:
    Clip& add(Track t);
    std::vector<Track> tracks_;
    std::vector<Event> events_;
    bool runs_code_ = false;
};

namespace detail {
// One clip playing on one object: its playhead, its resolved targets and the events it passed.
class Playback {
  public:
    void start(std::shared_ptr<const Clip> clip, float speed, Object& root);
    void stop() { playing_ = false; }
    // Moves the playhead and poses the object; returns the events passed, in order.
    std::vector<std::string> advance(Object& root, double dt);
    bool playing() const { return playing_; }
    bool ended() const { return ended_; }
    const Clip* clip() const { return clip_.get(); }
    double time() const;
    float speed = 1;
    long long serial = 0;  // counts starts, so a handler that restarts playback is noticed

  private:
    friend class eng::AnimationSystem;
    // What an alpha track fades, found under its target while nothing has left the target. The
    // first sprite and strip sit here, the rest (a rig fading whole) in `rest`.
    struct Faded {
        SpriteRenderer* sprite = nullptr;
        SpriteStrip* strip = nullptr;
        unsigned long long departures = 0;
        unsigned track = 0;
        bool more = false;  // `rest` holds some
        // The alpha last set, so that a fade holding still (a pop at full strength for half its
        // life) leaves its parts alone; none after the parts were found.
        bool posed = false;
        float alpha = 0;
        struct Rest {
            std::vector<SpriteRenderer*> sprites;
            std::vector<SpriteStrip*> strips;
        };
        std::unique_ptr<Rest> rest;
        void find(Object& target);
    };
    // Each track's target, unchecked, good while nothing has left the animated object's subtree
    // since they were found: most frames pose through these without a look at each target's life.
    // With each, its sprite for the tracks that tint or swap it (an object keeps its components).
    struct Part {
        Object* target;
        SpriteRenderer* sprite;
    };
    // A pop, a bob or a fade has a few tracks and at most one alpha track: those sit in the player
    // itself, next to its playhead, so that a step reads one block per player instead of a list of
    // its own on the heap each. Longer clips keep the rest in the lists below, after what a step
    // reads.
    static constexpr std::size_t kFewParts = 3;
    const Part& part(std::size_t i) const { return i < kFewParts ? few_[i] : more_[i - kFewParts]; }
    void apply(Object& root, float t);
    void fade(const Clip::Track& tr, std::size_t track, Object& target, bool intact, float t);

    std::shared_ptr<const Clip> clip_;
    double elapsed_ = 0;  // since start, unwrapped
    unsigned long long departures_ = 0;
    bool playing_ = false, ended_ = false, has_fade_ = false;
    Part few_[kFewParts]{};
    Faded fade_;
    std::vector<Part> more_;
    std::vector<Faded> more_faded_;  // a second alpha track and on
    std::vector<Ref<Object>> targets_;
};
}  // namespace detail

// Plays one clip at a time by name.
class Animation : public Component {
    // First, with the flags a step reads, so that a step touches as little of the component as it
    // can.
    bool autoplay_ = false;  // the default clip starts at the next step, once the fields are filled

  public:
    bool unscaled_time = false;

  private:
    detail::Playback player_;

  public:
    std::string
        default_clip;  // played from the start each time the component is enabled, unless play() came first

    Animation& add(Clip clip);
    Animation& add(std::shared_ptr<const Clip> clip);
    bool has_clip(std::string_view name) const;

    // Plays a clip from its start and stops any other; throws for a name it lacks.
    void play(std::string_view name, float speed = 1);
    void stop();
    bool is_playing() const { return player_.playing(); }
    bool is_playing(std::string_view name) const;
    // The clip playing, or last played; empty before the first.
    std::string_view current() const;
    double time() const { return player_.time(); }

    void on_enable() override;
    void on_disable() override;

  private:
    friend class AnimationSystem;
    void tick(Object& self, double dt);
    std::vector<std::shared_ptr<const Clip>> clips_;
    int slot_ = 0;
};

// States that each play a clip, and the transitions between them.
class Animator : public Component {
  public:
    static constexpr char kAny[] = "*";  // "from any state"

    std::string default_state;  // the first state added, unless set
    bool unscaled_time = false;

    Animator& add(Clip clip);
    Animator& add(std::shared_ptr<const Clip> clip);
    // A state playing a clip; an empty clip name plays the clip named like the state.
    Animator& state(std::string name, std::string clip = {}, float speed = 1);
    // When the trigger is set: from `from` (or kAny) to `to`, restarting `to` if it is current.
    // The trigger is used up by the transition.
    Animator& on_trigger(std::string from, std::string trigger, std::string to);
    // While the flag has the value: from `from` (or kAny) to `to`, unless already there.
    Animator& on_bool(std::string from, std::string flag, bool value, std::string to);
    // Where a once clip's state goes when the clip ends; without this, to the default state.
    Animator& on_end(std::string from, std::string to);

    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    void set_bool(std::string_view name, bool value);
    bool get_bool(std::string_view name) const;

    // Jumps to a state at once, from its start.
    void play(std::string_view state);
    const std::string& current_state() const { return current_; }
    bool in_state(std::string_view s) const { return current_ == s; }
    double state_time() const { return player_.time(); }

    void on_enable() override;
    void on_disable() override;

  private:
    friend class AnimationSystem;
    struct State {
        std::string name, clip, after_end;
        float speed = 1;
    };
    struct Transition {
        std::string from, to, condition;
        bool is_trigger = true, value = true;
    };
    void tick(Object& self, double dt);
    void enter(const State& s);
    const State& need_state(std::string_view name) const;
    std::shared_ptr<const Clip> need_clip(std::string_view name) const;

    std::vector<std::shared_ptr<const Clip>> clips_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::string> triggers_;
    std::vector<std::pair<std::string, bool>> bools_;
    std::string current_;
    detail::Playback player_;
    int slot_ = 0;
    bool autoplay_ = false;
};

}  // namespace eng
