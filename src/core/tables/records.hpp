#pragma once
// Reference-table records: one row of a design table each, keyed by the integer in column 0.
// Fields are declared in column order from column 1; fields() ties them in that order for the
// loader, so adding, moving or retyping a field changes which column it is read from.
// Columns marked "not read" are kept so that every later column keeps its place.
// All records are filled only by the table loader (DataTableManager) and read-only afterwards.
#include <stdexcept>
#include <string>
#include <tuple>

// Enemy and boss rows (refZombie, refZombie_Boss).
struct RefZombie {
    std::string ITEM_NAME;         // name text; not read
    std::string ITEM_UNLOCK;       // not read
    int ITEM_DAMAGE{0};            // not read
    float ITEM_ATSPEED{0};         // attack speed value
    float ITEM_MOVESPEED{0};       // walking speed, world units per second
    int ITEM_HP{0};                // base hit points
    int ITEM_BUY_PRICE{0};         // gold price as attracted zombie
    int ITEM_UPGRADE_PRICE{0};     // base of its upgrade price
    int ITEM_DROP_GOLD{0};         // not read
    int ITEM_UNLOCK_NEED_NUMB{0};  // zombie whose attracted level unlocks this kind
    int ITEM_UNLOCK_NEED_LV{0};    // the attracted level that zombie must reach
    int ITEM_DROP_ITEM_1{0};       // first drop's item number
    int ITEM_DROP_PERSENT_1{0};    // its chance
    int ITEM_DROP_ITEM_2{0};       // second drop's item number (a weapon key in the boss table)
    int ITEM_DROP_PERSENT_2{0};    // its chance

    auto fields() {
        return std::tie(ITEM_NAME, ITEM_UNLOCK, ITEM_DAMAGE, ITEM_ATSPEED, ITEM_MOVESPEED, ITEM_HP,
                        ITEM_BUY_PRICE, ITEM_UPGRADE_PRICE, ITEM_DROP_GOLD, ITEM_UNLOCK_NEED_NUMB,
                        ITEM_UNLOCK_NEED_LV, ITEM_DROP_ITEM_1, ITEM_DROP_PERSENT_1, ITEM_DROP_ITEM_2,
                        ITEM_DROP_PERSENT_2);
    }
};

// Weapon rows (refWeapons). The first twenty columns are shared with RefRobot.
struct RefWeapons {
    int W_NAME{0};            // key in the weapon-name table
    int W_STAR{0};            // grade in stars
    int W_TYPE{0};            // weapon type (special-option kind)
    int W_DAMAGE{0};          // base damage
    int W_BULLET{0};          // magazine size
    float W_AT_SPEED{0};      // attack speed value
    float W_RELOADTIME{0};    // reload time, seconds
    int W_PASS_PERSENT{0};    // pierce chance, percent
    int W_HEAD_PERSENT{0};    // head-shot chance, percent
    int W_HEAD_DAMAGE{0};     // head-shot damage value
    int W_DOUBLE_PERSENT{0};  // double-shot chance, percent
    int W_BULLET_INDEX{0};    // bullet template number
    int W_GUNFIRE_INDEX{0};   // muzzle-flash template number
    int W_M1_INDEX{0};        // crafting materials
    int W_M2_INDEX{0};
    int W_M3_INDEX{0};
    int W_M1_NUMB{0};  // amounts of those materials
    int W_M2_NUMB{0};
    int W_M3_NUMB{0};
    int W_CRAFT_PRICE{0};         // crafting price
    float W_BULLET_X_POS{0};      // horizontal offset of the bullet's start
    int W_BULLET_EMPTY_INDEX{0};  // spent-casing template number

    auto fields() {
        return std::tie(W_NAME, W_STAR, W_TYPE, W_DAMAGE, W_BULLET, W_AT_SPEED, W_RELOADTIME, W_PASS_PERSENT,
                        W_HEAD_PERSENT, W_HEAD_DAMAGE, W_DOUBLE_PERSENT, W_BULLET_INDEX, W_GUNFIRE_INDEX,
                        W_M1_INDEX, W_M2_INDEX, W_M3_INDEX, W_M1_NUMB, W_M2_NUMB, W_M3_NUMB, W_CRAFT_PRICE,
                        W_BULLET_X_POS, W_BULLET_EMPTY_INDEX);
    }
};

// Robot turret rows (refRobot, key = robot index + 1). W_NAME is an information-text key.
struct RefRobot {
    int W_NAME{0};
    int W_STAR{0};
    int W_TYPE{0};
    int W_DAMAGE{0};
    int W_BULLET{0};
    float W_AT_SPEED{0};
    float W_RELOADTIME{0};
    int W_PASS_PERSENT{0};
    int W_HEAD_PERSENT{0};
    int W_HEAD_DAMAGE{0};
    int W_DOUBLE_PERSENT{0};
    int W_BULLET_INDEX{0};
    int W_GUNFIRE_INDEX{0};
    int W_M1_INDEX{0};
    int W_M2_INDEX{0};
    int W_M3_INDEX{0};
    int W_M1_NUMB{0};
    int W_M2_NUMB{0};
    int W_M3_NUMB{0};
    int W_CRAFT_PRICE{0};
    int W_GUNFIRE_HEAD_INDEX{0};  // not read
    int W_BULLET_EMPTY_INDEX{0};  // spent-casing template number

    auto fields() {
        return std::tie(W_NAME, W_STAR, W_TYPE, W_DAMAGE, W_BULLET, W_AT_SPEED, W_RELOADTIME, W_PASS_PERSENT,
                        W_HEAD_PERSENT, W_HEAD_DAMAGE, W_DOUBLE_PERSENT, W_BULLET_INDEX, W_GUNFIRE_INDEX,
                        W_M1_INDEX, W_M2_INDEX, W_M3_INDEX, W_M1_NUMB, W_M2_NUMB, W_M3_NUMB, W_CRAFT_PRICE,
                        W_GUNFIRE_HEAD_INDEX, W_BULLET_EMPTY_INDEX);
    }
};

// Skin rows (refSkin).
struct RefSkin {
    std::string S_NAME_STRING;  // not read
    int S_NAME{0};              // key in the skin-name table
    int S_STAR{0};              // grade
    int S_ATTACK_SPEED{0};      // bonuses: attack speed, magazine, reload, item drop, gold drop, experience
    int S_BULLET{0};
    int S_RELOAD{0};
    int S_DROPITEM{0};
    int S_DROPGOLD{0};
    int S_GETEXP{0};
    int S_SP_INDEX{0};  // not read by the rules
    int S_SP_VALUE{0};  // special bonus value
    int S_ETC{0};       // not read

    auto fields() {
        return std::tie(S_NAME_STRING, S_NAME, S_STAR, S_ATTACK_SPEED, S_BULLET, S_RELOAD, S_DROPITEM,
                        S_DROPGOLD, S_GETEXP, S_SP_INDEX, S_SP_VALUE, S_ETC);
    }
};

// Skin collection rows (refSkinCollect).
struct RefSkinCollect {
    std::string S_SCO_NAME_STRING;  // not read
    int S_SCO_NAME_INT{0};          // name key (skin-name table)
    int S_SCO_S1{0};                // the six member skins (0: none)
    int S_SCO_S2{0};
    int S_SCO_S3{0};
    int S_SCO_S4{0};
    int S_SCO_S5{0};
    int S_SCO_S6{0};
    int S_SCO_SP_INDEX{0};  // bonus kind
    int S_SCO_SP_VALUE{0};  // bonus value
    std::string S_SCO_ETC;  // not read

    auto fields() {
        return std::tie(S_SCO_NAME_STRING, S_SCO_NAME_INT, S_SCO_S1, S_SCO_S2, S_SCO_S3, S_SCO_S4, S_SCO_S5,
                        S_SCO_S6, S_SCO_SP_INDEX, S_SCO_SP_VALUE, S_SCO_ETC);
    }
};

// Material rows (refMaterial, key = material index + 1).
struct RefMaterial {
    std::string S_NAME_STRING;  // not read
    int S_NAME{0};              // name key (skin-name table)
    int S_STAR{0};              // grade
    int S_DROP_1{0};            // the four places where the material drops
    int S_DROP_2{0};
    int S_DROP_3{0};
    int S_DROP_4{0};

    auto fields() { return std::tie(S_NAME_STRING, S_NAME, S_STAR, S_DROP_1, S_DROP_2, S_DROP_3, S_DROP_4); }
};

// Drone rows (refDrone).
struct RefDrone {
    std::string DR_NAME;  // not read
    int DR_NAME_INT{0};   // name key (skin-name table)
    int DR_BUY_PRICE{0};
    int DR_BUY_TYPE{0};  // currency of the purchase
    int DR_UPGRADE_PRICE{0};
    int DR_UPGRADE_TYPE{0};  // material paid for upgrades
    int DR_SP_INDEX{0};      // not read
    int DR_SP_VALUE{0};      // the drone's bonus value

    auto fields() {
        return std::tie(DR_NAME, DR_NAME_INT, DR_BUY_PRICE, DR_BUY_TYPE, DR_UPGRADE_PRICE, DR_UPGRADE_TYPE,
                        DR_SP_INDEX, DR_SP_VALUE);
    }
};

// Base rows (refBase).
struct RefBase {
    std::string S_BASE_NAME;     // not read
    int INT_BASE_NAME{0};        // name key (information texts)
    std::string S_BASE_ABILITY;  // not read
    int BASE_ABILITY_INDEX{0};   // bonus kind
    int BASE_ABILITY_VALUE{0};   // bonus value
    int BASE_UNLOCK_INDEX{0};    // unlock condition kind
    int BASE_UNLOCK_VALUE{0};    // and value
    int BASE_BUY_INDEX{0};       // purchase currency
    int BASE_BUY_VALUE{0};       // and price

    auto fields() {
        return std::tie(S_BASE_NAME, INT_BASE_NAME, S_BASE_ABILITY, BASE_ABILITY_INDEX, BASE_ABILITY_VALUE,
                        BASE_UNLOCK_INDEX, BASE_UNLOCK_VALUE, BASE_BUY_INDEX, BASE_BUY_VALUE);
    }
};

// Hunting stage rows (refStage; refStage_A has the same columns).
struct RefStage {
    std::string STAGE_NAME;  // not read
    int STAGE_LV{0};         // stage level
    int STAGE_B1_INDEX{0};   // boss number of waves 1, 2 and 3
    int STAGE_B2_INDEX{0};
    int STAGE_B3_INDEX{0};
    int STAGE_B1_NUM{0};  // bosses in waves 1, 2 and 3 (0: none)
    int STAGE_B2_NUM{0};
    int STAGE_B3_NUM{0};
    int STAGE_M1_INDEX{0};     // normal enemy number of wave 1
    int STAGE_M1_SP_INDEX{0};  // special enemy number of wave 1
    int STAGE_M2_INDEX{0};
    int STAGE_M2_SP_INDEX{0};
    int STAGE_M3_INDEX{0};
    int STAGE_M3_SP_INDEX{0};
    int STAGE_M1_NUM{0};         // normal enemies in wave 1
    int STAGE_M1_SP_PERSENT{0};  // percent chance that a wave-1 enemy is the special one
    int STAGE_M2_NUM{0};
    int STAGE_M2_SP_PERSENT{0};
    int STAGE_M3_NUM{0};
    int STAGE_M3_SP_PERSENT{0};
    float STAGE_TERM{0};        // seconds between spawns
    int STAGE_BG_MAP{0};        // background map number
    int STAGE_OBSTACLE{0};      // obstacle set number
    int STAGE_BGM{0};           // music number
    int STAGE_ITEM_INDEX{0};    // item dropped in the stage
    int STAGE_ITEM_PERSENT{0};  // its chance
    int STAGE_GET_GOLD{0};      // gold reward
    int STAGE_GET_EXP{0};       // experience reward
    int STAGE_SP_INDEX{0};      // special reward item
    int STAGE_SP_PERSENT{0};    // its chance

    auto fields() {
        return std::tie(STAGE_NAME, STAGE_LV, STAGE_B1_INDEX, STAGE_B2_INDEX, STAGE_B3_INDEX, STAGE_B1_NUM,
                        STAGE_B2_NUM, STAGE_B3_NUM, STAGE_M1_INDEX, STAGE_M1_SP_INDEX, STAGE_M2_INDEX,
                        STAGE_M2_SP_INDEX, STAGE_M3_INDEX, STAGE_M3_SP_INDEX, STAGE_M1_NUM,
                        STAGE_M1_SP_PERSENT, STAGE_M2_NUM, STAGE_M2_SP_PERSENT, STAGE_M3_NUM,
                        STAGE_M3_SP_PERSENT, STAGE_TERM, STAGE_BG_MAP, STAGE_OBSTACLE, STAGE_BGM,
                        STAGE_ITEM_INDEX, STAGE_ITEM_PERSENT, STAGE_GET_GOLD, STAGE_GET_EXP, STAGE_SP_INDEX,
                        STAGE_SP_PERSENT);
    }
};

// Boss-raid stage rows (refStage_B).
struct RefStage_BR {
    std::string STAGE_NAME;  // not read
    int STAGE_LV{0};
    int STAGE_BOSS_INDEX{0};  // raid boss number
    int STAGE_BG_MAP{0};
    int STAGE_OBSTACLE{0};
    int STAGE_BGM{0};
    int STAGE_MAT_INDEX{0};       // material reward
    int STAGE_MAT_PERSENT{0};     // and its chance
    int STAGE_WEAPON_INDEX{0};    // weapon reward
    int STAGE_WEAPON_PERSENT{0};  // and its chance
    int STAGE_GET_ALIEN{0};       // reward amount
    int STAGE_ETC_INDEX{0};       // further reward
    int STAGE_ETC_PERSENT{0};     // and its chance

    auto fields() {
        return std::tie(STAGE_NAME, STAGE_LV, STAGE_BOSS_INDEX, STAGE_BG_MAP, STAGE_OBSTACLE, STAGE_BGM,
                        STAGE_MAT_INDEX, STAGE_MAT_PERSENT, STAGE_WEAPON_INDEX, STAGE_WEAPON_PERSENT,
                        STAGE_GET_ALIEN, STAGE_ETC_INDEX, STAGE_ETC_PERSENT);
    }
};

// One row of a text table: the text in each of the ten languages, in language-index order
// (0 English .. 9 German).
struct RefTextRow {
    std::string EN;
    std::string KO;
    std::string JP;
    std::string CN;
    std::string TI;
    std::string IN;
    std::string RU;
    std::string VI;
    std::string PO;
    std::string GE;

    auto fields() { return std::tie(EN, KO, JP, CN, TI, IN, RU, VI, PO, GE); }

    // The column of language index 0..9; throws std::out_of_range outside that.
    const std::string& column(int language) const;
};

// The five text tables share their columns.
struct RefLanguage : RefTextRow {};    // interface texts (refLanguage)
struct RefInforText : RefTextRow {};   // information texts (refInforText)
struct RefDataText : RefTextRow {};    // enemy names (refDataText)
struct RefWeaponName : RefTextRow {};  // weapon names (refWeaponName)
struct RefSkinName : RefTextRow {};    // skin, drone, material and set names (refSkinName)

inline const std::string& RefTextRow::column(int language) const {
    switch (language) {
        case 0:
            return EN;
        case 1:
            return KO;
        case 2:
            return JP;
        case 3:
            return CN;
        case 4:
            return TI;
        case 5:
            return IN;
        case 6:
            return RU;
        case 7:
            return VI;
        case 8:
            return PO;
        case 9:
            return GE;
        default:
            break;
    }
    throw std::out_of_range("text row: no language " + std::to_string(language));
}
