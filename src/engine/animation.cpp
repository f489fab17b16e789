/*
 * Builds keyframe clips, plays them on object trees and steps the players in the world's animation
 * phase. The clip builders bring keys of different types into one form, tracks of times and Color
 * values, so a single routine can pose them. Playback looks up each track's object when it starts;
 * advancing it moves the clock, poses the parts and returns the events passed. Animation plays
 * clips by name, while Animator picks them through states and transitions; both register with the
 * system when enabled. Events are sent after the pose, and a serial number shows whether a handler
 * has started another clip meanwhile.
 */
#include "engine/animation.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/log.hpp"
#include "engine/prefetch.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace eng {

// ---- Clip ----

namespace {
// Packs keys of one type into a track, where to_color spreads the value over the colour's
// channels. The caller's vector is sorted in place.
template <class V, class F>
Clip::Track track_of(std::string path, Clip::Channel ch, Interp interp, std::vector<Clip::Key<V>>& keys,
                     F to_color) {
    // A stable sort keeps keys of equal time in the order given, and locate then picks the last of
    // them, so two keys at one time make a jump.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    Clip::Track t{std::move(path), ch, interp, {}, {}, {}, {}};
    for (auto& k : keys) {
        t.times.push_back(k.time);
        t.values.push_back(to_color(k.value));
    }
    return t;
}
// A vector travels in r and g and a single number in r; pose reads them back from the same places.
Color of(Vec2 v) { return {v.x, v.y, 0, 0}; }
Color of(float v) { return {v, 0, 0, 0}; }
}  // namespace

// An empty track is refused here because posing reads a key without checking that there is one.
Clip& Clip::add(Track t) {
    if (t.times.empty())
        throw std::invalid_argument("clip '" + name + "' has a track on '" + t.path + "' without keys");
    // Setters and switching objects on or off can run other code in the middle of a pose. This
    // flag makes advance hold on to the clip and apply look for destroyed targets.
    runs_code_ = runs_code_ || t.channel == Channel::Value || t.channel == Channel::Active;
    tracks_.push_back(std::move(t));
    return *this;
}

Clip& Clip::position(std::string path, std::vector<Key<Vec2>> keys, Interp i) {
    return add(track_of(std::move(path), Channel::Position, i, keys, [](Vec2 v) { return of(v); }));
}
Clip& Clip::rotation(std::string path, std::vector<Key<float>> keys, Interp i) {
    return add(track_of(std::move(path), Channel::Rotation, i, keys, [](float v) { return of(v); }));
}
Clip& Clip::scale(std::string path, std::vector<Key<Vec2>> keys, Interp i) {
    return add(track_of(std::move(path), Channel::Scale, i, keys, [](Vec2 v) { return of(v); }));
}
Clip& Clip::color(std::string path, std::vector<Key<Color>> keys, Interp i) {
    return add(track_of(std::move(path), Channel::Color, i, keys, [](Color c) { return c; }));
}
// Stored as 1 or 0 and stepped, since there is no halfway; pose switches on above 0.5.
Clip& Clip::active(std::string path, std::vector<Key<bool>> keys) {
    return add(track_of(std::move(path), Channel::Active, Interp::Step, keys,
                        [](bool b) { return of(b ? 1.f : 0.f); }));
}
Clip& Clip::alpha(std::string path, std::vector<Key<float>> keys, Interp i) {
    return add(track_of(std::move(path), Channel::Alpha, i, keys, [](float v) { return of(v); }));
}
Clip& Clip::value(std::string path, Setter set, std::vector<Key<float>> keys, Interp i) {
    // Caught while the clip is built, as pose calls the setter unchecked.
    if (!set) throw std::invalid_argument("clip '" + name + "' has a value track without a setter");
    Track t = track_of(std::move(path), Channel::Value, i, keys, [](float v) { return of(v); });
    t.set = std::move(set);
    return add(std::move(t));
}

Clip& Clip::sprites(std::string path, std::vector<Key<std::string>> frames) {
    std::stable_sort(frames.begin(), frames.end(), [](auto& a, auto& b) { return a.time < b.time; });
    Track t{std::move(path), Channel::Sprite, Interp::Step, {}, {}, {}, {}};
    for (auto& f : frames) {
        t.times.push_back(f.time);
        // The blank value keeps values as long as times, because pose reads values[i] on every
        // channel, this one included.
        t.values.push_back({});
        t.names.push_back(std::move(f.value));
    }
    return add(std::move(t));
}

// Three frames of 0.1 s get keys at 0, 0.1 and 0.2. The clip's length is not set here, so it must
// be made long enough for the last frame to be seen.
Clip& Clip::flip_book(std::string path, const std::vector<std::string>& frames, float seconds_each) {
    std::vector<Key<std::string>> keys;
    for (std::size_t i = 0; i < frames.size(); ++i) keys.push_back({float(i) * seconds_each, frames[i]});
    return sprites(std::move(path), std::move(keys));
}

Clip& Clip::event(float time, std::string message) {
    events_.push_back({time, std::move(message)});
    // Kept sorted on every call, so events may be added in any order; those at one time are sent
    // in the order they were added.
    std::stable_sort(events_.begin(), events_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return *this;
}

// Gives each name once, in the order first met, however many frames or tracks use it.
std::vector<std::string> Clip::sprite_names() const {
    std::vector<std::string> out;
    for (auto& t : tracks_)
        for (auto& n : t.names)
            if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    return out;
}

namespace {
// Everything an alpha track fades: the sprites and strips of an object and all below it.
void gather_faded(Object& o, std::vector<SpriteRenderer*>& sprites, std::vector<SpriteStrip*>& strips) {
    for (const auto& c : o.components()) {
        if (auto* r = dynamic_cast<SpriteRenderer*>(c.get()))
            sprites.push_back(r);
        else if (auto* strip = dynamic_cast<SpriteStrip*>(c.get()))
            strips.push_back(strip);
    }
    for (Object* child : o.children()) gather_faded(*child, sprites, strips);
}

void set_alpha(const std::vector<SpriteRenderer*>& sprites, const std::vector<SpriteStrip*>& strips,
               float a) {
    for (SpriteRenderer* r : sprites) r->color.a = a;
    for (SpriteStrip* strip : strips) strip->set_alpha(a);
}

// The key at or before t (the first key before the first), and how far t is towards the next.
std::pair<std::size_t, float> locate(const std::vector<float>& times, float t) {
    // With keys at 0, 1 and 2, t = 1.5 finds the key at 2 as the first one later, so the result is
    // key 1 and 0.5. A t of -1 gives key 0 and a t of 5 gives key 2, both with 0, which holds the
    // end values.
    const auto it = std::upper_bound(times.begin(), times.end(), t);
    if (it == times.begin()) return {0, 0};
    const std::size_t i = std::size_t(it - times.begin()) - 1;
    if (i + 1 >= times.size()) return {i, 0};
    const float span = times[i + 1] - times[i];
    return {i, span > 0 ? (t - times[i]) / span : 0};
}

// The caller must pass a sprite for the Color and Sprite channels, where it is used unchecked; for
// the others it may be null.
void pose(const Clip::Track& tr, Object& target, SpriteRenderer* sprite, float t) {
    const auto [i, u] = locate(tr.times, t);
    // Past the last key locate returns 0 for u, so values[i + 1] is read only when that key
    // exists.
    const Color v =
        tr.interp == Interp::Step || u == 0 ? tr.values[i] : lerp(tr.values[i], tr.values[i + 1], u);
    switch (tr.channel) {
        case Clip::Channel::Position:
            target.set_local_position({v.r, v.g});
            break;
        case Clip::Channel::Rotation:
            target.set_local_rotation(v.r);
            break;
        case Clip::Channel::Scale:
            target.set_local_scale({v.r, v.g});
            break;
        case Clip::Channel::Color:
            sprite->color = v;
            break;
        case Clip::Channel::Sprite:
            // Most frames of a flip book show the same picture as the last, so the name is written
            // only when it changes.
            if (sprite->sprite != tr.names[i]) sprite->sprite = tr.names[i];
            break;
        case Clip::Channel::Active:
            target.set_active(v.r > 0.5f);
            break;
        case Clip::Channel::Value:
            tr.set(target, v.r);
            break;
        case Clip::Channel::Alpha: {
            // Playback fades through the parts it found; a lone sample looks them up.
            std::vector<SpriteRenderer*> sprites;
            std::vector<SpriteStrip*> strips;
            gather_faded(target, sprites, strips);
            set_alpha(sprites, strips, v.r);
            break;
        }
    }
}

// Finds a track's number without applying it, so that fade can compare it with the one already
// shown.
float value_at(const Clip::Track& tr, float t) {
    const auto [i, u] = locate(tr.times, t);
    return tr.interp == Interp::Step || u == 0 ? tr.values[i].r : lerp(tr.values[i], tr.values[i + 1], u).r;
}

bool needs_sprite(Clip::Channel c) { return c == Clip::Channel::Color || c == Clip::Channel::Sprite; }
}  // namespace

void Clip::sample(Object& root, float t) const {
    // Does not loop: a time past the end gives the last pose, and a negative length counts as 0.
    t = std::clamp(t, 0.f, std::max(length, 0.f));
    for (auto& tr : tracks_) {
        Object* target = root.find(tr.path);
        // A lone sample fails on a missing part, whereas Playback::start logs it and animates the
        // others. Tracks before this one have already been posed by then.
        if (!target)
            throw std::runtime_error("clip '" + name + "' animates '" + tr.path + "', which is missing");
        SpriteRenderer* sprite = needs_sprite(tr.channel) ? &target->need<SpriteRenderer>() : nullptr;
        pose(tr, *target, sprite, t);
    }
}

// ---- Playback ----

namespace detail {

// Remembers which parts an alpha track fades, so the tree is not searched each frame. The
// departures count is stored with them, and fade compares it to learn that something has left.
// Clearing posed makes the next fade write even an unchanged alpha, as the parts may be new.
void Playback::Faded::find(Object& target) {
    departures = target.departures();
    posed = false;
    std::vector<SpriteRenderer*> sprites;
    std::vector<SpriteStrip*> strips;
    gather_faded(target, sprites, strips);
    sprite = sprites.empty() ? nullptr : sprites.front();
    strip = strips.empty() ? nullptr : strips.front();
    if (sprite) sprites.erase(sprites.begin());
    if (strip) strips.erase(strips.begin());
    // One sprite and one strip are held directly, and Rest is made only for objects with more.
    // Once made, it is kept and reused by later searches.
    more = !sprites.empty() || !strips.empty();
    if (more) {
        if (!rest) rest = std::make_unique<Rest>();
        rest->sprites = std::move(sprites);
        rest->strips = std::move(strips);
    } else if (rest) {
        rest->sprites.clear();
        rest->strips.clear();
    }
}

// Starts a clip from 0 and binds its tracks to objects under root. Everything kept from the last
// clip is cleared first, since those entries were indexed by its tracks.
void Playback::start(std::shared_ptr<const Clip> clip, float play_speed, Object& root) {
    clip_ = std::move(clip);
    speed = play_speed;
    elapsed_ = 0;
    playing_ = true;
    ended_ = false;
    // Callers compare this number before and after running foreign code to see whether playback
    // was started again.
    ++serial;
    targets_.clear();
    more_.clear();
    more_faded_.clear();
    has_fade_ = false;
    // The raw pointers collected below may be used only while this count stays the same.
    departures_ = root.departures();
    std::string missing;
    const auto& tracks = clip_->tracks();
    targets_.reserve(tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Clip::Track& tr = tracks[i];
        Object* target = root.find(tr.path);
        // A part without a sprite is treated as missing, because pose would otherwise write
        // through a null pointer.
        if (target && needs_sprite(tr.channel) && !target->get<SpriteRenderer>()) {
            missing += (missing.empty() ? "" : ", ") + ("'" + tr.path + "' (no sprite)");
            target = nullptr;
        } else if (!target) {
            missing += (missing.empty() ? "" : ", ") + ("'" + tr.path + "'");
        }
        if (target && tr.channel == Clip::Channel::Alpha) {
            // The first alpha track uses the built-in slot and further ones go to the list, so a
            // clip with a single fade needs no list.
            Faded& f = has_fade_ ? more_faded_.emplace_back() : fade_;
            has_fade_ = true;
            f.track = unsigned(i);
            f.find(*target);
        }
        // Added even when null, so that an index means the same track in every list.
        targets_.emplace_back(target);
        // Holds raw pointers for the quick path, while targets_ holds references that can tell
        // when an object is gone.
        const Part p{target, target && needs_sprite(tr.channel) ? target->get<SpriteRenderer>() : nullptr};
        if (i < kFewParts)
            few_[i] = p;
        else
            more_.push_back(p);
    }
    // The parts that exist still move; the clip names the rest once.
    if (!missing.empty())
        log::error("clip '{}' on '{}' animates what is missing: {}", clip_->name, root.name(), missing);
}

// For a clip of 2 s with 5 s elapsed this is 1 when it loops and 2 when it does not; with no clip
// it is 0.
double Playback::time() const {
    if (!clip_) return 0;
    const double len = clip_->length;
    if (clip_->loop && len > 0) return std::fmod(elapsed_, len);
    return std::min(elapsed_, std::max(len, 0.0));
}

void Playback::apply(Object& root, float t) {
    const auto& tracks = clip_->tracks();
    const bool code = clip_->runs_code();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Object* target = nullptr;
        // Nothing has left the subtree since the start (a pose may run code, so this is asked
        // again each track): the target found then is alive and still under root.
        const bool intact = root.departures() == departures_;
        // The stored pointer is used while nothing has left the tree. After that the reference is
        // asked instead, and the part must still exist and lie under root.
        if (intact) {
            target = part(i).target;
            if (!target) continue;
            // Destroyed this frame and not yet freed: a pose that runs no code cannot tell, so
            // only one that may is kept from it. It saves a look at each part's life.
            if (code && target->destroyed()) continue;
        } else {
            target = targets_[i].get();
            if (target && !target->is_under(root)) continue;  // moved elsewhere since playback began
            if (!target || target->destroyed()) continue;
        }
        // Alpha goes around pose, which would gather the faded parts anew each frame.
        if (tracks[i].channel == Clip::Channel::Alpha) {
            fade(tracks[i], i, *target, intact, t);
            continue;
        }
        pose(tracks[i], *target, part(i).sprite, t);
    }
}

void Playback::fade(const Clip::Track& tr, std::size_t track, Object& target, bool intact, float t) {
    // Finds the stored parts by track number; the common single fade is met first, without a
    // search.
    Faded* f = has_fade_ && fade_.track == track ? &fade_ : nullptr;
    for (std::size_t k = 0; !f && k < more_faded_.size(); ++k)
        if (more_faded_[k].track == track) f = &more_faded_[k];
    if (!f) return;
    // While the animated object's subtree is whole, so is the target's, as it was when its parts
    // were found; otherwise a part may have left, and what is below is found again.
    if (!intact && target.departures() != f->departures) f->find(target);
    const float a = value_at(tr, t);
    // Writes only when the value changes. A colour alpha that other code sets during a held fade
    // therefore stays until the track's value moves again.
    if (f->posed && f->alpha == a) return;
    f->posed = true;
    f->alpha = a;
    if (f->sprite) f->sprite->color.a = a;
    if (f->strip) f->strip->set_alpha(a);
    if (f->more) set_alpha(f->rest->sprites, f->rest->strips, a);
}

// Moves the clock by dt, poses the parts and returns the messages passed. They are returned and
// not sent, so that handlers run after the pose is complete and the caller can stop between two of
// them.
std::vector<std::string> Playback::advance(Object& root, double dt) {
    std::vector<std::string> passed;
    if (!playing_) return passed;
    // A pose that runs code (a setter, or parts switched on and off) may replace the clip: then
    // the clip is held until its poses are done. The others need no count kept.
    std::shared_ptr<const Clip> keep;
    if (clip_->runs_code()) keep = clip_;
    const Clip& c = *clip_;
    const double len = c.length;
    const double from = elapsed_;
    // Time never runs backwards: a negative speed or step counts as 0.
    double to = from + std::max(0.0, dt * speed);
    if (c.loop && len > 0) {
        // Each pass sends each event once: an event at e is due at e + k * len.
        constexpr long long kMostPasses = 1000;
        // With a length of 1 and an event at 0.9, a step from 0.8 to 2 covers passes 0 to 2 and
        // finds it due at 0.9, 1.9 and 2.9, so it is sent twice. The cap keeps a very short clip
        // and a long step from looping almost without end.
        const long long first = (long long)std::floor(from / len);
        const long long last = std::min((long long)std::floor(to / len), first + kMostPasses);
        for (long long k = first; k <= last; ++k)
            for (auto& e : c.events()) {
                const double at = e.time + double(k) * len;
                // The step includes its start but not its end, so an event exactly at the end is
                // left to the next step and not sent twice.
                if (at >= from && at < to) passed.push_back(e.message);
            }
        // Elapsed time is not wrapped, because the pass numbers above are counted from it; only
        // the pose uses the remainder.
        elapsed_ = to;
        apply(root, float(std::fmod(to, len)));
    } else {
        const double end = std::max(len, 0.0);
        const bool ends = to >= end;
        if (ends) to = end;
        // The last step takes in its end as well, since no later step would. With a length of 1
        // and an event at 1, a step from 0.9 to 1.1 is cut to 1 and still sends it. An event
        // placed after the end is not sent.
        for (auto& e : c.events())
            if (e.time >= from && (e.time < to || (ends && e.time <= to))) passed.push_back(e.message);
        elapsed_ = to;
        apply(root, float(to));
        // Playback stops after the last pose is applied, so the parts rest exactly at the clip's
        // end.
        if (ends) {
            playing_ = false;
            ended_ = true;
        }
    }
    return passed;
}

}  // namespace detail

// ---- the system that runs every player in the animation step ----

class AnimationSystem {
  public:
    explicit AnimationSystem(World& w) : world_(w) {
        hook_ = w.on_phase(Phase::Animation, [this] { run(); });
    }
    // The hook captures this system, so it has to go before the system does.
    ~AnimationSystem() { world_.remove_hook(hook_); }

    // A player's slot is its index in the list, kept up to date as the list closes its gaps.
    template <class P>
    int add(P& player) {
        // The lambda captures nothing and so becomes a plain function pointer that knows the
        // player's real type. It also picks the clock: with unscaled_time a player ignores changes
        // of the game's time scale.
        players_.push_back({&player, &player.object(), &player.player_, &player.slot_,
                            [](Component* c, Object& o, const Time& t) {
                                auto* p = static_cast<P*>(c);
                                p->tick(o, p->unscaled_time ? t.unscaled_delta : t.delta);
                            }});
        return int(players_.size()) - 1;
    }
    // Clears the entry without erasing it, as this can be called while run walks the list and
    // erasing would shift the players still to come. The pointer check keeps a wrong slot from
    // removing another player.
    void remove(const Component& player, int slot) {
        if (slot < 0 || std::size_t(slot) >= players_.size() || players_[std::size_t(slot)].player != &player)
            return;
        players_[std::size_t(slot)].player = nullptr;  // the gap closes before the next step
        gaps_ = true;
    }

  private:
    struct Entry {
        Component* player;
        Object* object;  // the player's, which a component never changes
        const detail::Playback* playback;
        int* slot;
        void (*tick)(Component*, Object&, const Time&);
    };
    void run() {
        // Players enabled during the step wait for the next one; one switched off by an earlier
        // event leaves a gap and is skipped.
        if (gaps_) close_gaps();
        const std::size_t n = players_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i + kFar < n) ask_early(players_[i + kFar]);
            if (i + kNear < n) ask_for_parts(players_[i + kNear]);
            // A copy, because a player enabled during the tick can grow the list and move its
            // storage.
            const Entry e = players_[i];
            if (!e.player || e.object->destroyed()) continue;
            guarded("animation", e.player, [&] { e.tick(e.player, *e.object, world_.time()); });
        }
    }
    // A thousand players of loot and numbers each sit in memory of their own, and so do their
    // objects and the parts they pose: the step asks for a player and its object some places
    // ahead, and for the first part it poses once that player has arrived, so that it seldom
    // waits.
    static constexpr std::size_t kFar = 8, kNear = 3;
    // Only asks for memory ahead of its use; the results of the step do not depend on it, so its
    // distances matter for speed alone.
    static void ask_early(const Entry& e) {
        if (!e.player) return;
        const auto* pb = reinterpret_cast<const char*>(e.playback);
        const auto* o = reinterpret_cast<const char*>(e.object);
        prefetch(reinterpret_cast<const char*>(e.player) + 64);
        for (int line = 0; line < 3; ++line) prefetch(pb + line * 64);
        for (int line = 2; line < 5; ++line) prefetch(o + line * 64);
    }
    static void ask_for_parts(const Entry& e) {
        // A cleared entry must not be followed, since its playback belonged to a player that may
        // be gone.
        if (!e.player) return;
        // The target's address is used here but the object is not read, so a target that has gone
        // does no harm.
        if (const Object* t = e.playback->few_[0].target) prefetch(reinterpret_cast<const char*>(t) + 64);
        if (const SpriteStrip* s = e.playback->fade_.strip) prefetch(s);
    }
    // Moves the remaining entries down in place and keeps their order. After A, gap, C, entry C
    // moves to place 1 and its player's slot is set to 1, so that remove still finds it. It runs
    // before the loop over the players, never within it.
    void close_gaps() {
        std::size_t out = 0;
        for (std::size_t i = 0; i < players_.size(); ++i) {
            if (!players_[i].player) continue;
            if (out != i) players_[out] = players_[i];
            *players_[out].slot = int(out);
            ++out;
        }
        players_.resize(out);
        gaps_ = false;
    }
    World& world_;
    std::vector<Entry> players_;  // in the order they were enabled
    int hook_ = 0;
    bool gaps_ = false;
};

namespace {
std::shared_ptr<const Clip> find_clip(const std::vector<std::shared_ptr<const Clip>>& clips,
                                      std::string_view name) {
    // The first clip of a name wins, so adding another under the same name does not replace it.
    for (auto& c : clips)
        if (c->name == name) return c;
    return nullptr;
}

// Sends the events a step passed, until a handler restarts playback or ends the object.
void send_events(Object& o, const detail::Playback& p, long long serial,
                 const std::vector<std::string>& passed) {
    for (auto& m : passed) {
        // Asked before each message, since the handler of the one before may have changed things.
        // Messages left over from a replaced clip are dropped.
        if (p.serial != serial || o.destroyed()) return;
        o.send_named(m);
    }
}
}  // namespace

// ---- Animation ----

Animation& Animation::add(Clip clip) { return add(std::make_shared<const Clip>(std::move(clip))); }

Animation& Animation::add(std::shared_ptr<const Clip> clip) {
    clips_.push_back(std::move(clip));
    return *this;
}

bool Animation::has_clip(std::string_view name) const { return find_clip(clips_, name) != nullptr; }

void Animation::play(std::string_view name, float speed) {
    auto clip = find_clip(clips_, name);
    if (!clip) throw std::runtime_error(fmt::format("no clip '{}' on '{}'", name, object().name()));
    // Keeps the default clip from replacing this one when play is called between enabling and the
    // first tick.
    autoplay_ = false;
    player_.start(std::move(clip), speed, object());
}

void Animation::stop() { player_.stop(); }

bool Animation::is_playing(std::string_view name) const {
    return player_.playing() && player_.clip() && player_.clip()->name == name;
}

// The view points into the clip's own name, so it must not be kept after the player lets go of the
// clip.
std::string_view Animation::current() const {
    return player_.clip() ? player_.clip()->name : std::string_view{};
}

void Animation::on_enable() {
    slot_ = world().service<AnimationSystem>().add(*this);
    // The default clip waits for the first tick, which leaves other code time to choose a clip
    // first.
    autoplay_ = true;
}

void Animation::on_disable() {
    // The system may already be gone when the world is taken down, so it is looked up and may be
    // null.
    if (auto* s = world().find_service<AnimationSystem>()) s->remove(*this, slot_);
    player_.stop();
}

void Animation::tick(Object& self, double dt) {
    if (autoplay_) {
        // The play call here throws if default_clip names a clip that was not added.
        if (!default_clip.empty()) play(default_clip);
        autoplay_ = false;
    }
    if (!player_.playing()) return;
    // Read before advancing, so that a clip started by a setter during the pose also discards the
    // old events.
    const long long serial = player_.serial;
    const auto passed = player_.advance(self, dt);
    if (!passed.empty()) send_events(self, player_, serial, passed);
}

// ---- Animator ----

Animator& Animator::add(Clip clip) { return add(std::make_shared<const Clip>(std::move(clip))); }

Animator& Animator::add(std::shared_ptr<const Clip> clip) {
    clips_.push_back(std::move(clip));
    return *this;
}

// The first state added becomes the default unless one was set, and an empty clip name means the
// clip is called like the state.
Animator& Animator::state(std::string name, std::string clip, float speed) {
    if (default_state.empty()) default_state = name;
    // Must come before the next line, which moves the name away.
    if (clip.empty()) clip = name;
    states_.push_back({std::move(name), std::move(clip), {}, speed});
    return *this;
}

Animator& Animator::on_trigger(std::string from, std::string trigger, std::string to) {
    transitions_.push_back({std::move(from), std::move(to), std::move(trigger), true, true});
    return *this;
}

Animator& Animator::on_bool(std::string from, std::string flag, bool value, std::string to) {
    transitions_.push_back({std::move(from), std::move(to), std::move(flag), false, value});
    return *this;
}

// The state has to be added before this call. Transitions take any names, and a wrong target shows
// only when it is entered.
Animator& Animator::on_end(std::string from, std::string to) {
    for (auto& s : states_)
        if (s.name == from) {
            s.after_end = std::move(to);
            return *this;
        }
    throw std::runtime_error("animator on '" + object().name() + "' has no state '" + from + "'");
}

// A trigger stays set until a transition uses it, it is reset, or the animator is enabled again.
// Setting it twice before then counts once.
void Animator::set_trigger(std::string_view name) {
    if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) triggers_.emplace_back(name);
}

void Animator::reset_trigger(std::string_view name) { std::erase(triggers_, name); }

void Animator::set_bool(std::string_view name, bool value) {
    for (auto& [n, v] : bools_)
        if (n == name) {
            v = value;
            return;
        }
    // Flags survive switching the animator off and on, while triggers are cleared.
    bools_.emplace_back(name, value);
}

bool Animator::get_bool(std::string_view name) const {
    for (auto& [n, v] : bools_)
        if (n == name) return v;
    // A flag never set reads as false, so a transition waiting for false can fire without anyone
    // setting it.
    return false;
}

const Animator::State& Animator::need_state(std::string_view name) const {
    for (auto& s : states_)
        if (s.name == name) return s;
    throw std::runtime_error(fmt::format("animator on '{}' has no state '{}'", object().name(), name));
}

std::shared_ptr<const Clip> Animator::need_clip(std::string_view name) const {
    if (auto c = find_clip(clips_, name)) return c;
    throw std::runtime_error(fmt::format("no clip '{}' on '{}'", name, object().name()));
}

void Animator::enter(const State& s) {
    // Looked up before current_ changes, so a missing clip leaves the animator in its old state.
    auto clip = need_clip(s.clip);
    current_ = s.name;
    autoplay_ = false;
    player_.start(std::move(clip), s.speed, object());
}

void Animator::play(std::string_view state) { enter(need_state(state)); }

void Animator::on_enable() {
    slot_ = world().service<AnimationSystem>().add(*this);
    // Triggers set while the animator was off are forgotten, so no stale swing or hit plays when
    // it returns.
    triggers_.clear();
    autoplay_ = true;
}

void Animator::on_disable() {
    if (auto* s = world().find_service<AnimationSystem>()) s->remove(*this, slot_);
    player_.stop();
}

// Takes at most one transition, advances the clip, sends its events and then, if the clip has
// ended, moves on to the next state.
void Animator::tick(Object&, double dt) {
    if (autoplay_ && !default_state.empty()) play(default_state);
    autoplay_ = false;
    if (current_.empty()) return;
    // Transitions are tried in the order they were added and the first that fits wins, so more
    // urgent ones belong first.
    for (auto& t : transitions_) {
        if (t.is_trigger && triggers_.empty()) continue;  // most steps: no trigger is set
        if (t.from != kAny && t.from != current_) continue;
        if (t.is_trigger) {
            auto it = std::find(triggers_.begin(), triggers_.end(), t.condition);
            if (it == triggers_.end()) continue;
            // Used up here, so one trigger causes one transition; triggers that fit no transition
            // stay set for later steps.
            triggers_.erase(it);
        } else if (get_bool(t.condition) != t.value || t.to == current_) {
            // A flag keeps its value, so without the check on the current state a transition from
            // any state would restart its own clip each step. A trigger may re-enter the current
            // state, which plays its clip from the start.
            continue;
        }
        enter(need_state(t.to));
        break;
    }
    // Taken after the transition, whose own start must not look like a restart by a handler.
    const long long serial = player_.serial;
    const auto passed = player_.advance(object(), dt);
    send_events(object(), player_, serial, passed);
    // A handler may have chosen another state or destroyed the object, and then the end of the old
    // clip no longer counts.
    if (player_.serial != serial || !player_.ended() || object().destroyed()) return;
    const State& done = need_state(current_);
    // A state without on_end falls back to the default: with "walk" as the default, a finished
    // "hit" returns to "walk".
    const std::string& next = done.after_end.empty() ? default_state : done.after_end;
    if (next.empty() || next == current_) return;  // the default state holds its last pose
    enter(need_state(next));
    player_.advance(object(), 0);  // posed at its start this frame; its events come with the next step
}

}  // namespace eng
