/*
 * Gives a UI test a canvas under one root object and lets it step time by hand. A test adds boxes,
 * feeds pointer events to the input service and runs frames; the hooks that fire append to one
 * shared list, so the test can compare their order across widgets. The draw list stands apart from
 * the fixture: it stores calls for later checks and looks sprites up in a map the test fills.
 */
#pragma once
// A world with one canvas, real frames and real input, and a draw list that records what it gets.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "ui/canvas.hpp"
#include "ui/image.hpp"
#include "ui/pointer.hpp"

namespace uitest {

using eng::Rect;
using eng::Vec2;

struct Recording : eng::DrawList {
    struct Call {
        enum Kind { Sprite, Part, Fill, Push, Pop } kind;
        std::string name;
        Rect src, dst;
        eng::Color tint;
    };
    std::vector<Call> calls;
    // The transparent std::less<> lets info() search with a string_view without building a string.
    std::map<std::string, eng::SpriteInfo, std::less<>> atlas;

    void sprite(std::string_view n, const Rect& dst, eng::Color tint, float, bool, bool) override {
        // A whole sprite is stored with the unit rectangle as its source; the unnamed float and
        // two flags are dropped, so tests cannot check them.
        calls.push_back({Call::Sprite, std::string(n), {0, 0, 1, 1}, dst, tint});
    }
    void sprite_part(std::string_view n, const Rect& src, const Rect& dst, eng::Color tint) override {
        calls.push_back({Call::Part, std::string(n), src, dst, tint});
    }
    void fill(const Rect& dst, eng::Color c) override { calls.push_back({Call::Fill, {}, {}, dst, c}); }
    void push_clip(const Rect& r) override { calls.push_back({Call::Push, {}, {}, r, {}}); }
    void pop_clip() override { calls.push_back({Call::Pop, {}, {}, {}, {}}); }
    const eng::SpriteInfo* info(std::string_view n) const override {
        auto it = atlas.find(n);
        return it == atlas.end() ? nullptr : &it->second;
    }
    // The sprite names drawn, in order.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& c : calls)
            if (c.kind == Call::Sprite || c.kind == Call::Part) out.push_back(c.name);
        return out;
    }
};

// Logs every pointer hook its object gets as "<id>.<hook>".
struct Hooks : eng::Component {
    // Not owned; the boxes of a test all point at the fixture's list.
    std::vector<std::string>* out;
    std::string id;
    Hooks(std::vector<std::string>* o, std::string i) : out(o), id(std::move(i)) {}
    void on_press(bool down) override { out->push_back(id + (down ? ".press" : ".release")); }
    void on_click() override { out->push_back(id + ".click"); }
    void on_double_click() override { out->push_back(id + ".double"); }
    void on_hover(bool on) override { out->push_back(id + (on ? ".enter" : ".leave")); }
    void on_select(bool on) override { out->push_back(id + (on ? ".select" : ".deselect")); }
};

class UiTest : public ::testing::Test {
  protected:
    // Must stay the first member: the references below are initialised from it in declaration
    // order.
    eng::World world;
    eng::Input& input = world.service<eng::Input>();
    eng::Object& root = world.create("UI");
    ui::Canvas& canvas = root.add<ui::Canvas>();
    ui::Pointer& pointer = world.service<ui::Pointer>();
    std::vector<std::string> seen;

    void SetUp() override {
        eng::log::set_echo(false);
        eng::log::reset_errors();
    }
    // An unexpected logged error fails the test even when its own checks pass; only the first one
    // is printed.
    void TearDown() override {
        EXPECT_TRUE(eng::log::unexpected_errors().empty())
            << (eng::log::unexpected_errors().empty() ? "" : eng::log::unexpected_errors()[0]);
        eng::log::reset_errors();
    }

    void frame(double seconds = 1 / 60.0) { world.frame(seconds); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // A widget that takes the pointer, centred on r's centre, logging its hooks as id.
    eng::Object& box(const std::string& id, Rect r, eng::Object* parent = nullptr) {
        eng::Object& o = world.create(id, parent ? parent : &root);
        auto& w = o.add<ui::Image>("ui_dim");
        w.size = {r.w, r.h};
        w.takes_pointer = true;
        o.set_position(r.center());
        o.add<Hooks>(&seen, id);
        return o;
    }

    // Down and up each get their own frame, so a click takes 2/60 s. A touch sends no move first,
    // as a finger has no position before it lands.
    void click(Vec2 p, bool touch = false) {
        if (!touch) input.pointer_move(p);
        input.pointer_down(p, touch);
        frame();
        input.pointer_up(p, touch);
        frame();
    }
};

}  // namespace uitest
