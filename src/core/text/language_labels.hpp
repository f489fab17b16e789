#pragma once
// Components that fill their object's ui::Label with a text of the player's language, and its font
// (FontManager::Font_UI by language), once, when they start. A later change of language shows once
// the scene is loaded again. A lookup that fails (no such row) leaves the label as it was.
// Without a FontManager in the world the label keeps its font.
#include <string>

#include "engine/object.hpp"

// An interface text (GetLanguageData of CSVNUM).
class Language_Set_Csv : public eng::Component {
  public:
    int CSVNUM = 0;
    void start() override;
};

// The same, for labels of the battle screens.
class Language_Set_Csv_InGame : public eng::Component {
  public:
    int CSVNUM = 0;
    void start() override;
};

// An information text (GetInfortextData of CSVNUM).
class Language_Csv_2_Data : public eng::Component {
  public:
    int CSVNUM = 0;
    void start() override;
};

// f_string, the interface text of CSVNUM, b_string.
class Language_Set_Csv_Added : public eng::Component {
  public:
    int CSVNUM = 0;
    std::string f_string, b_string;
    void start() override;
};

// FOR, the text of CSVNUM (information text when LC2 is on, interface text otherwise), BAC.
class Set_Csv_Added : public eng::Component {
  public:
    bool LC2 = false;
    std::string FOR, BAC;
    int CSVNUM = 0;
    void start() override;
};

// F_STRING, interface text F_CSV, M_STRING, interface text B_CSV, B_STRING.
class Language_Set_Csv_mix : public eng::Component {
  public:
    std::string F_STRING;
    int F_CSV = 0;
    std::string M_STRING;
    int B_CSV = 0;
    std::string B_STRING;
    void start() override;
};

// F_STRING, csv_1, M_STRING, csv_2, B_STRING, where csv_1 is the text of F_CSV (interface text
// when LC1_F is on, information text otherwise) and csv_2 likewise of B_CSV with LC1_B.
class Language_Set_Csv2_mix : public eng::Component {
  public:
    std::string F_STRING;
    bool LC1_F = true;
    int F_CSV = 0;
    std::string M_STRING;
    bool LC1_B = true;
    int B_CSV = 0;
    std::string B_STRING;
    std::string csv_1, csv_2;  // the two looked-up parts, as last shown
    void start() override;
};

// A language's name in its own script, whatever the player's language: the cell of interface text
// CSVNUM in the column of LANGUAGE (0..9), or its English cell while that one is empty. The
// language picker names each choice so that a player lost in a foreign language finds their own.
class Language_Own_Name : public eng::Component {
  public:
    int CSVNUM = 0;
    int LANGUAGE = 0;
    void start() override;
};

// A label whose words are written in the scene, one text per language. An empty text shows ENG.
// The font is one of three groups: Font_UI[0] for English, [1] for Korean, Japanese and Chinese,
// [4] for the others. With JUSTFONT only the font is set. A language outside 0..9 leaves the
// label alone.
class Language_Set : public eng::Component {
  public:
    bool JUSTFONT = false;
    std::string ENG, KOR, JAP, CHA, THI, IND, RUA, VIT, POR, GER;
    void start() override;

    // The Font_UI entry of a language's group: 0, 1 or 4; -1 outside 0..9.
    static int font_group(int language);
};
