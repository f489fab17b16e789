#pragma once
// Fonts by language. Font_UI[i] is the label font family ("body", "title") for language i; the
// label components set it when they start. The renderer is told the language as well, which
// picks its fallback order and the CJK glyph forms.
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/instance_ref.hpp"
#include "engine/object.hpp"

class FontManager : public eng::Component {
  public:
    inline static core::InstanceRef<FontManager> Instance;

    // Scene value: one family per language index 0..9.
    std::vector<std::string> Font_UI = std::vector<std::string>(10, "body");

    void awake() override;
    void start() override;

    // Font_UI.at(language): an index without an entry throws std::out_of_range.
    const std::string& font_for(int language) const { return Font_UI.at(static_cast<std::size_t>(language)); }
    // Hands the renderer the language's code when it differs from the last one handed.
    void apply_language(int language);

    // "en", "ko", "ja", "zh", "th", "id", "ru", "vi", "pt", "de" for 0..9; empty outside.
    static std::string_view language_code(int language);

  private:
    std::string applied_;
};
