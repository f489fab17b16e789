// The battle maps: every layer, thumbnail, obstacle and wall is baked, and each map's layers sit on
// a page of their own, so showing one map uploads only that page.
#include "scenes/figures/map_gallery.hpp"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/atlas.hpp"

namespace {

TEST(MapGallery, EverySpriteIsBakedAndEachMapHasItsOwnPage) {
    const eng::Atlas atlas = eng::Atlas::load(LW_ASSET_DIR);
    std::set<int> map_pages, other_pages;
    for (int map = 1; map <= scenes::kMapCount; ++map) {
        std::set<int> pages;
        for (const std::string& name : scenes::map_layers(map)) {
            const eng::AtlasSprite* s = atlas.find(name);
            ASSERT_NE(s, nullptr) << name;
            EXPECT_EQ(s->info.size.x, 1280) << name;  // the whole width of the view
            pages.insert(s->page);
        }
        EXPECT_EQ(pages.size(), 1u) << "map " << map << " is spread over pages";
        EXPECT_FALSE(map_pages.contains(*pages.begin())) << "map " << map << " shares a page";
        map_pages.insert(*pages.begin());
        const eng::AtlasSprite* thumb = atlas.find(scenes::map_thumbnail(map));
        ASSERT_NE(thumb, nullptr) << map;
        other_pages.insert(thumb->page);
    }
    for (std::string_view name : scenes::obstacle_sprites()) {
        ASSERT_NE(atlas.find(name), nullptr) << name;
        other_pages.insert(atlas.find(name)->page);
    }
    for (std::string_view name : scenes::wall_sprites()) {
        const eng::AtlasSprite* s = atlas.find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->info.size.y, 300) << name;
        other_pages.insert(s->page);
    }
    for (int page : other_pages) EXPECT_FALSE(map_pages.contains(page)) << "page " << page;
    EXPECT_THROW(scenes::map_layers(0), std::out_of_range);
    EXPECT_THROW(scenes::map_thumbnail(scenes::kMapCount + 1), std::out_of_range);
}

}  // namespace
