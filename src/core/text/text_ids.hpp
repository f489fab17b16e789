// Row keys of the game's two text tables, by where they are shown.
//
// text::ui   - interface texts, assets/tables/Language.csv, read with DataTableManager::GetLanguageData.
// text::info - information texts, assets/tables/Language2.csv, read with DataTableManager::GetInfortextData.
//
// Ids below 1000 are the ones the rule formulas and screens of the game ask for by number; their
// values are fixed. Ids 1000 and up, in both tables, are the words of our own screens (captions, tab
// names, dialogs, tutorial pages) and are free to grow. Information ids 600..649 (base names) and
// 650..659 (robot names) belong to the entity tables and are not named here.
//
// A ...First / ...Last pair is a range that code walks by offset: every id between them has a row.
#pragma once

namespace text {

namespace ui {

// Battle mode names: the mode name of the battle screen, stage cards, base unlock conditions.
inline constexpr int kModeHunting = 345;
inline constexpr int kModeBossRaid = 169;
inline constexpr int kModeBaseDefense = 346;
inline constexpr int kModeEvent = 103;

// Where a material drops (material panel), by drop place 1..7; kDropPlaceUnknown for anything else.
inline constexpr int kDropPlaceUnknown = 1;
inline constexpr int kDropPlaceLobbyZombies = 349;
inline constexpr int kDropPlaceWeapons = 168;
inline constexpr int kDropPlaceShop = 24;  // also the name of the shop in the level-up popup

// Level-up popup: what a level opens. The popup reads them by level, so the scene's unlock levels
// should match: hero 1, base, zombies, book and quests 2, weapons and craft 4, shop and skins 6,
// battles 9, base defense 11, event 12, boss raid 14, skills 5/10/15/20, friends 8/19, robots
// 16/25/30/35.
inline constexpr int kUnlockHero = 309;
inline constexpr int kUnlockWeaponsCraft = 4;
inline constexpr int kUnlockNewMenu = 69;
inline constexpr int kUnlockNewSkill = 86;
inline constexpr int kUnlockNewAlly = 310;
inline constexpr int kUnlockNewMode = 339;
inline constexpr int kUnlockBattle = 19;

// Whose bonus a stat label names; shown in brackets after the stat ("Damage(Friend)").
inline constexpr int kOwnerHero = 309;
inline constexpr int kOwnerFriend = 123;
inline constexpr int kOwnerRobot = 333;
inline constexpr int kOwnerSkill = 137;

// Skin-set bonus for the wall.
inline constexpr int kStatWallHp = 352;

// Random tips of the loading screens.
inline constexpr int kTipFirst = 110;
inline constexpr int kTipLast = 114;

// Drone descriptions, drones 1..8.
inline constexpr int kDroneHeroDamage = 161;
inline constexpr int kDroneGold = 163;
inline constexpr int kDroneItemDrop = 165;
inline constexpr int kDroneWeaponUpgrade = 355;
inline constexpr int kDroneCriticalDamage = 314;
inline constexpr int kDroneCriticalChance = 313;
inline constexpr int kDroneWallDodge = 401;
inline constexpr int kDroneEventTime = 402;

// Special options: the shot of kinds 1..7 (stun, slow, bleed, knockback, fire, ice, shock) and the
// tier names 1..3.
inline constexpr int kSpecialShotFirst = 365;
inline constexpr int kSpecialShotLast = 371;
inline constexpr int kSpecialTierFirst = 375;
inline constexpr int kSpecialTierLast = 377;

// Unit after a reload time.
inline constexpr int kSeconds = 250;

// White-paper draw card.
inline constexpr int kWhitePaper = 338;

// Level-reward rows of the quest tab: the row name, and what replaces "level / goal" once reached.
inline constexpr int kLevelReward = 384;
inline constexpr int kLevelReached = 383;

// Message of the no-ads package: kAdsRemoved, a blank, kThanksForSupport.
inline constexpr int kAdsRemoved = 470;
inline constexpr int kThanksForSupport = 268;

// Our own screens from here on.

// Common buttons.
inline constexpr int kClose = 1000;
inline constexpr int kNext = 1001;
inline constexpr int kBack = 1002;
inline constexpr int kStart = 1003;
inline constexpr int kSkip = 1004;
inline constexpr int kYes = 1005;
inline constexpr int kNo = 1006;
inline constexpr int kOk = 1007;
inline constexpr int kLocked = 1008;
inline constexpr int kMax = 1009;
inline constexpr int kUpgrade = 1010;
inline constexpr int kBuy = 1011;
inline constexpr int kSelect = 1012;
inline constexpr int kSelected = 1013;
inline constexpr int kEquip = 1014;
inline constexpr int kEquipped = 1015;
inline constexpr int kCraft = 1016;
inline constexpr int kClaim = 1017;
inline constexpr int kFree = 1018;
inline constexpr int kWatch = 1019;

// The ten bottom tabs, by tab number: hero, weapons, skins, base, shop, battle, book, quests,
// options, craft.
inline constexpr int kTabFirst = 1020;
inline constexpr int kTabLast = 1029;

// Sub-tabs.
inline constexpr int kSubAbilities = 1030;
inline constexpr int kSubSkills = 1031;
inline constexpr int kAbilityPageBasic = 1032;      // abilities paid with skill points
inline constexpr int kAbilityPagePower = 1033;      // gold and gems
inline constexpr int kAbilityPageExtraHit = 1034;   // the extra hit, paid with materials
inline constexpr int kAbilityPageLab = 1035;        // silver
inline constexpr int kAbilityPageAlienTech = 1036;  // alien cores
inline constexpr int kSubFriend1 = 1037;
inline constexpr int kSubFriend2 = 1038;
inline constexpr int kSubWardrobe = 1039;
inline constexpr int kSubMix = 1040;
inline constexpr int kSubSupport = 1041;
inline constexpr int kSubZombies = 1042;
inline constexpr int kSubBases = 1043;
inline constexpr int kSubDrones = 1044;
inline constexpr int kSubFriends = 1045;
inline constexpr int kSubRobots = 1046;
inline constexpr int kSubMaterials = 1047;
inline constexpr int kSubSkinSets = 1048;
inline constexpr int kSubAccessories = 1049;
inline constexpr int kSubJewels = 1050;
inline constexpr int kSubSoulstones = 1051;

// Shop.
inline constexpr int kShopSkinDraw = 1060;
inline constexpr int kShopStoneDraw = 1061;
inline constexpr int kShopBlueprints = 1062;
inline constexpr int kShopTickets = 1063;
inline constexpr int kShopPackages = 1064;
inline constexpr int kDrawX1 = 1065;
inline constexpr int kDrawX10 = 1066;
inline constexpr int kDrawX11 = 1067;
inline constexpr int kDrawX55 = 1068;
inline constexpr int kDrawX220 = 1069;
inline constexpr int kUseTicket = 1070;
inline constexpr int kTicketHunting = 1071;
inline constexpr int kTicketDefense = 1072;
inline constexpr int kTicketRaid = 1073;
inline constexpr int kTicketEvent = 1074;
inline constexpr int kVaultGold = 1075;

// Shop pages, package offers and the coupon entry.
inline constexpr int kCouponHint = 1851;
inline constexpr int kCouponRedeem = 1852;
inline constexpr int kCouponUnknown = 1853;
inline constexpr int kCouponUsed = 1854;
inline constexpr int kCouponInvalid = 1855;
inline constexpr int kCouponEmpty = 1856;
inline constexpr int kShopRewards = 1857;
inline constexpr int kShopBuffs = 1858;
inline constexpr int kGemDraws = 1859;
inline constexpr int kGoldDraws = 1860;
inline constexpr int kSkinDrawInfo = 1861;
inline constexpr int kStoneDrawInfo = 1862;
inline constexpr int kBetterOdds = 1863;
inline constexpr int kHeld = 1864;
inline constexpr int kPackageContents = 1866;
inline constexpr int kRedeemCoupon = 1867;
inline constexpr int kGrantNow = 1868;
inline constexpr int kNoAds = 1869;
inline constexpr int kPackageNameFirst = 1870;  // packages 0..12
inline constexpr int kPackageNameLast = 1882;
inline constexpr int kSkinTickets = 1883;
inline constexpr int kPackageOffer = 1884;
inline constexpr int kTicketInfo = 1885;
inline constexpr int kUpgradeStones = 1887;

// Said when a locked tab is tapped, followed by " LV." and the level that opens it.
inline constexpr int kOpensAtLevel = 1900;

// Weapon screen and its dialogs.
inline constexpr int kDismantle = 1080;
inline constexpr int kSpecial = 1081;
inline constexpr int kReroll = 1082;
inline constexpr int kFreeRoll = 1083;
inline constexpr int kUpgradeX10 = 1084;
inline constexpr int kUpgradeSure4 = 1085;
inline constexpr int kReloadTime = 1086;
inline constexpr int kSuccessChance = 1087;
inline constexpr int kYouGet = 1088;
inline constexpr int kSpecialOption = 1089;

// Skin screen: the locked equip button, filling a mix, and the four mix kinds.
inline constexpr int kNotOwned = 1100;
inline constexpr int kFill = 1101;
inline constexpr int kMix4 = 1102;
inline constexpr int kMix20 = 1103;
inline constexpr int kMix44 = 1104;
inline constexpr int kMix220 = 1105;

// Upgrade and hire rows.
inline constexpr int kHire = 1110;
inline constexpr int kHired = 1111;
inline constexpr int kLearn = 1112;
inline constexpr int kLearned = 1113;
inline constexpr int kHp = 1114;
inline constexpr int kGold = 1115;
inline constexpr int kAttackSpeed = 1116;
inline constexpr int kShotsToCharge = 1117;
inline constexpr int kDuration = 1118;
inline constexpr int kBombDamage = 1119;

// The base tab: the plate of a bought base, and the note over the zombie list.
inline constexpr int kOwned = 1600;
inline constexpr int kZombieAttractHint = 1601;

// Game services: the sign-in dialog, leaderboards, achievements, saved games and the unlock notice.
inline constexpr int kSignIn = 1400;
inline constexpr int kSignInInfo = 1401;
inline constexpr int kSignInHint = 1402;
inline constexpr int kSignOut = 1403;
inline constexpr int kSignedInAs = 1404;
inline constexpr int kAchievementUnlocked = 1405;
inline constexpr int kNoScores = 1406;
inline constexpr int kNoSavedGames = 1407;
inline constexpr int kYou = 1408;
inline constexpr int kUnlocked = 1409;
inline constexpr int kBoardNameFirst = 1410;  // by leaderboard 0..5
inline constexpr int kBoardNameLast = 1415;
inline constexpr int kAchievementNameFirst = 1420;  // by achievement 0..5
inline constexpr int kAchievementNameLast = 1425;
inline constexpr int kAchievementInfoFirst = 1430;
inline constexpr int kAchievementInfoLast = 1435;
inline constexpr int kNameRule = 1440;
inline constexpr int kSavedAt = 1441;

// Battle screen.
inline constexpr int kGetReady = 1130;
inline constexpr int kPaused = 1131;
inline constexpr int kResume = 1132;
inline constexpr int kGiveUp = 1133;
inline constexpr int kStageClear = 1134;
inline constexpr int kGameOver = 1135;
inline constexpr int kRewards = 1136;
inline constexpr int kDoubleRewards = 1137;
inline constexpr int kDoubled = 1138;
inline constexpr int kToLobby = 1139;
inline constexpr int kKills = 1140;
inline constexpr int kNewBest = 1141;
inline constexpr int kTimeLeft = 1142;
inline constexpr int kAuto = 1143;
inline constexpr int kBestScore = 1144;
inline constexpr int kGo = 1145;
inline constexpr int kStartAt1000 = 1146;
inline constexpr int kFire = 1147;
inline constexpr int kWave = 1148;
inline constexpr int kBossWave = 1149;
inline constexpr int kNoLoot = 1150;
inline constexpr int kEventCaptionFirst = 1151;  // by event stage 1..2
inline constexpr int kEventCaptionLast = 1152;
inline constexpr int kFireHint = 1153;
inline constexpr int kTimesUp = 1154;

// Lobby: buffs and video rewards, the gold vault, gem buys, drop bar, links.
inline constexpr int kBuffGold2x = 1160;
inline constexpr int kBuffAutoSkill = 1161;
inline constexpr int kBuffAutoLoot = 1162;
inline constexpr int kFreeGems = 1163;
inline constexpr int kFreeGold = 1164;
inline constexpr int kFreeTicket = 1165;
inline constexpr int kFreeSkinDraw = 1166;
inline constexpr int kFreeStoneDraw = 1167;
inline constexpr int kWithdraw = 1168;
inline constexpr int kVault = 1169;
inline constexpr int kResetSkillPoints = 1170;
inline constexpr int kChargeAllSkills = 1171;
inline constexpr int kActive = 1172;
inline constexpr int kDrops = 1173;
inline constexpr int kWhereToFind = 1174;
inline constexpr int kMoreGames = 1175;
inline constexpr int kReview = 1176;
inline constexpr int kCoupon = 1177;
inline constexpr int kQuitGame = 1178;

// Options panel.
inline constexpr int kOptDamageNumbers = 1190;
inline constexpr int kOptExtraEffects = 1191;
inline constexpr int kOptMusic = 1192;
inline constexpr int kOptSound = 1193;
inline constexpr int kOptDownloadStages = 1194;
inline constexpr int kOptFastMixResults = 1195;
inline constexpr int kOptAutoFire = 1196;
inline constexpr int kOptBanner = 1197;
inline constexpr int kOptGraphics = 1198;
inline constexpr int kFrameSetFirst = 1199;  // frame settings 0..2: best, balanced, saver
inline constexpr int kFrameSetLast = 1201;
inline constexpr int kOptLanguage = 1202;
inline constexpr int kLanguageNameFirst = 1203;  // by language index 0..9
inline constexpr int kLanguageNameLast = 1212;
inline constexpr int kOptName = 1213;
inline constexpr int kOptUserId = 1214;
inline constexpr int kOptCloud = 1215;
inline constexpr int kSave = 1216;
inline constexpr int kLoad = 1217;
inline constexpr int kSavedGames = 1218;
inline constexpr int kLeaderboards = 1219;
inline constexpr int kAchievements = 1220;
inline constexpr int kCommunity = 1221;
inline constexpr int kForum = 1222;
inline constexpr int kTutorial = 1223;
inline constexpr int kDebug = 1224;
inline constexpr int kTestGold = 1225;
inline constexpr int kTestSkins = 1226;
inline constexpr int kTestBlueprints = 1227;
inline constexpr int kTestWeapons = 1228;
inline constexpr int kTestLevelUp = 1229;
inline constexpr int kTestTickets = 1230;
inline constexpr int kResetAll = 1231;

// Result popups and draw sheets.
inline constexpr int kLevelUp = 1240;
inline constexpr int kAllTicketsRefilled = 1241;
inline constexpr int kUpgradeSuccess = 1242;
inline constexpr int kGreatSuccess = 1243;
inline constexpr int kUpgradeFailed = 1244;
inline constexpr int kDismantled = 1245;
inline constexpr int kWeaponCrafted = 1246;
inline constexpr int kNewWeapon = 1247;
inline constexpr int kNewBlueprint = 1248;
inline constexpr int kNewZombie = 1249;
inline constexpr int kAccessoryUp = 1250;
inline constexpr int kPackageReceived = 1251;
inline constexpr int kPackagePopupFirst = 1252;  // package popups 0..4: skin, stone, gold, silver, starter
inline constexpr int kPackagePopupLast = 1256;
inline constexpr int kGreatMark = 1257;
inline constexpr int kBlueprint = 1258;
inline constexpr int kDrawResults = 1259;
inline constexpr int kMixResults = 1260;

// Quest tab.
inline constexpr int kBattleQuests = 1270;  // quests 0..3
inline constexpr int kGrowthQuests = 1271;  // quests 4..10
inline constexpr int kLevelRewards = 1272;
inline constexpr int kAllClear = 1273;
inline constexpr int kVideoX2 = 1274;

// Stat panels.
inline constexpr int kStatLevel = 1280;
inline constexpr int kStatAmmo = 1281;
inline constexpr int kStatEnemySlow = 1282;
inline constexpr int kStatFriendDamage = 1283;
inline constexpr int kStatFriendBullets = 1284;
inline constexpr int kStatRobotDamage = 1285;
inline constexpr int kStatRobotFireRate = 1286;
inline constexpr int kHonorScore = 1287;
inline constexpr int kZombiesDefeated = 1288;
inline constexpr int kGoldSpent = 1289;
inline constexpr int kGemsSpent = 1290;
inline constexpr int kHonor = 1291;
inline constexpr int kResearch = 1292;
inline constexpr int kHeroStats = 1293;
inline constexpr int kPlayerInfo = 1294;

// Consent screen and side scenes.
inline constexpr int kAgreeTerms = 1310;
inline constexpr int kAgreePrivacy = 1311;
inline constexpr int kAgree = 1312;
inline constexpr int kPrivacyPolicy = 1313;
inline constexpr int kRewardLog = 1314;
inline constexpr int kConsentTitle = 1330;
inline constexpr int kConsentKeepRecord = 1331;  // the Korean panel's two boxes
inline constexpr int kConsentReadNotice = 1332;
inline constexpr int kConsentWhatWeKeep = 1333;  // what the game stores, and where
inline constexpr int kConsentQuitAsk = 1334;
inline constexpr int kTapToStart = 1335;
inline constexpr int kYourData = 1337;

// Boot: the game's name on the logo and the loading screens' caption.
inline constexpr int kGameTitle = 1320;
inline constexpr int kLoading = 1321;

// Result popups: titles, the level-up's ticket line and the review question.
inline constexpr int kPopupLevelUp = 1700;
inline constexpr int kPopupTicketsRefilled = 1701;
inline constexpr int kPopupNewAccessory = 1702;
inline constexpr int kPopupWeaponCrafted = 1703;
inline constexpr int kPopupDismantled = 1704;
inline constexpr int kPopupUpgradeFailed = 1705;
inline constexpr int kPopupUpgradeSuccess = 1706;
inline constexpr int kPopupUpgradeGreat = 1707;
inline constexpr int kPopupBlueprint = 1708;
inline constexpr int kPopupNewZombie = 1709;
inline constexpr int kPopupReviewTitle = 1710;
inline constexpr int kPopupReviewText = 1711;
inline constexpr int kPopupReviewRate = 1712;
inline constexpr int kPopupReviewLater = 1713;
inline constexpr int kPopupWeaponFound = 1714;
inline constexpr int kPopupStonesReceived = 1715;
inline constexpr int kPopupOk = 1716;

// The hunting panel: stage cards, base defense and the event, and the material panel.
inline constexpr int kHuntPlay = 1500;
inline constexpr int kHuntLocked = 1501;
inline constexpr int kHuntBestScore = 1502;
inline constexpr int kHuntStartAt1000 = 1503;
inline constexpr int kHuntReach1000 = 1504;
inline constexpr int kHuntEventEggs = 1505;
inline constexpr int kHuntEventOrbs = 1506;
inline constexpr int kHuntDrops = 1507;
inline constexpr int kHuntBosses = 1508;
inline constexpr int kHuntFoundIn = 1509;
inline constexpr int kHuntTickets = 1510;
inline constexpr int kHuntStart = 1511;
inline constexpr int kHuntEggsHint = 1512;
inline constexpr int kHuntOrbsHint = 1513;
inline constexpr int kHuntDefenseHint = 1514;

// Draw result sheets and the shop's white-paper page.
inline constexpr int kSheetNewSkin = 2400;
inline constexpr int kSheetSkins = 2401;
inline constexpr int kSheetMixed = 2402;
inline constexpr int kSheetSkinGrades = 2403;
inline constexpr int kSheetStone = 2404;
inline constexpr int kSheetStones = 2405;
inline constexpr int kSheetStoneGrades = 2406;
inline constexpr int kSheetBlueprint = 2407;
inline constexpr int kSheetBlueprints = 2408;
inline constexpr int kSheetGreat = 2409;
inline constexpr int kSheetBlueprintCaption = 2410;
inline constexpr int kSheetTapToSkip = 2411;
inline constexpr int kSheetTotal = 2412;
inline constexpr int kPaperWhiteTitle = 2413;
inline constexpr int kPaperWhiteHint = 2414;
inline constexpr int kPaperBlueprintTitle = 2415;
inline constexpr int kPaperBlueprintHint = 2416;
inline constexpr int kPaperDraw1 = 2417;
inline constexpr int kPaperDraw10 = 2418;
inline constexpr int kPaperHeld = 2419;
inline constexpr int kSheetGallery = 2420;
inline constexpr int kSheetMixedFast = 2421;
inline constexpr int kSheetMixSuccess = 2422;

// The skin screen's mixes and the book tab.
inline constexpr int kMixHint = 2440;
inline constexpr int kSetBonuses = 2441;
inline constexpr int kNoSetBonus = 2442;
inline constexpr int kDetails = 2443;
inline constexpr int kCollected = 2444;
inline constexpr int kWornBy = 2445;
inline constexpr int kSpareCopies = 2446;
inline constexpr int kBookSkins = 2447;
inline constexpr int kCraftPrice = 2448;
inline constexpr int kMixGrade = 2449;

// Ads: the label of our own ads, the video's countdown and notes, the video's own slogans.
inline constexpr int kAdLabel = 2700;
inline constexpr int kAdRewardIn = 2701;
inline constexpr int kAdCloseLoses = 2702;
inline constexpr int kAdVideoBroke = 2703;
inline constexpr int kAdSlogan = 2704;
inline constexpr int kAdPitchFirst = 2705;  // one line per slide of the video
inline constexpr int kAdPitchLast = 2707;
inline constexpr int kAdCloseNow = 2708;
inline constexpr int kAdRewardEarned = 2709;

// The intro comic's narration, one caption a page, pages 1..4.
inline constexpr int kComicCaptionFirst = 3300;
inline constexpr int kComicCaptionLast = 3303;

// The reward log and the cross-promotion page.
inline constexpr int kRewardLogEmpty = 3900;
inline constexpr int kHideOverlay = 3901;
inline constexpr int kPromoOffline = 3902;
inline constexpr int kPromoTapPicture = 3903;

// The older lobby, its plain pages, the older consent screen, the comics and the playground.
inline constexpr int kOldCharacters = 4300;
inline constexpr int kOldStageSelect = 4301;
inline constexpr int kOldMine = 4302;
inline constexpr int kOldArmour = 4303;
inline constexpr int kOldServices = 4304;
inline constexpr int kOldInfo = 4305;
inline constexpr int kOldSocial = 4306;
inline constexpr int kOldPageEmpty = 4307;
inline constexpr int kOldPageScores = 4318;  // the stage room, which kept its score buttons
inline constexpr int kOldAbout = 4308;
inline constexpr int kOldExit = 4309;
inline constexpr int kOldConsentThanks = 4310;
inline constexpr int kPlayHelp = 4311;
inline constexpr int kPlayJump = 4312;
inline constexpr int kPlayAttack = 4313;
inline constexpr int kPlayKnockOut = 4314;
inline constexpr int kPlayReset = 4315;
inline constexpr int kTestScreensHelp = 4316;
inline constexpr int kOldConsentAsk = 4317;

// Words moved out of the screens' code, from 5000 on.
inline constexpr int kSkillPointsShort = 5000;  // beside the unspent skill points of the top bar

}  // namespace ui

namespace info {

// Names of the four skill-point abilities 0..3 (ability rows, with " [LV.n]" after them). Entry 0
// is also what the buff box reads for buff 0.
inline constexpr int kBasicAbilityNameFirst = 1;
inline constexpr int kBasicAbilityNameLast = 4;

// Stat labels of accessories, jewels, soulstones, skin sets and base bonuses.
inline constexpr int kStatNone = 70;  // also "no special option" and "no base bonus"
inline constexpr int kStatGoldGain = 72;
inline constexpr int kStatItemDrop = 73;
inline constexpr int kStatDamage = 74;
inline constexpr int kStatCriticalChance = 75;
inline constexpr int kStatChestDrop = 78;
inline constexpr int kStatExpGain = 79;
inline constexpr int kStatUpgradeChance = 80;
inline constexpr int kStatFireRate = 83;
inline constexpr int kStatCriticalDamage = 84;
inline constexpr int kStatDoubleShot = 85;
inline constexpr int kStatPierce = 86;
inline constexpr int kStatSpecialChance = 87;
inline constexpr int kStatBullets = 88;
inline constexpr int kStatFasterReload = 16;
inline constexpr int kStatSkillCharge = 230;
inline constexpr int kStatSkillDuration = 231;

// Level-up popup: its title, and what level 2 opens (base, zombies, book and quests).
inline constexpr int kNewUnlock = 110;
inline constexpr int kUnlockBaseZombiesBookQuests = 22;

// Quest titles, quests 0..10; kQuestUnknown is the title of a quest number outside them.
inline constexpr int kQuestTitleFirst = 160;
inline constexpr int kQuestTitleLast = 170;
inline constexpr int kQuestUnknown = 15;

// Names of the normal accessories 1..13, jewels 50..62 and soulstones 70..81.
inline constexpr int kAccessoryNameFirst = 211;
inline constexpr int kAccessoryNameLast = 223;
inline constexpr int kJewelNameFirst = 245;
inline constexpr int kJewelNameLast = 257;
inline constexpr int kSoulstoneNameFirst = 180;
inline constexpr int kSoulstoneNameLast = 191;

// Skill names, skills 0..3.
inline constexpr int kSkillNameFirst = 271;
inline constexpr int kSkillNameLast = 274;

// Refusals shown as a system message.
inline constexpr int kNoTicket = 195;
inline constexpr int kWeaponBagFull = 196;

// Buff box: the names of buffs 1..6 (gold x2, auto skill, auto loot, then skills 0..2 while they
// run) and their descriptions, which do not follow the names' order.
inline constexpr int kBuffNameFirst = 280;
inline constexpr int kBuffNameLast = 285;
inline constexpr int kBuffTextGold2x = 290;
inline constexpr int kBuffTextAutoSkill = 292;
inline constexpr int kBuffTextAutoLoot = 289;
inline constexpr int kBuffTextTwinFire = 293;
inline constexpr int kBuffTextDeadeye = 294;
inline constexpr int kBuffTextEndlessAmmo = 295;
inline constexpr int kBaseBonus = 210;  // title of the box for the base's bonus

// Our own screens from here on.

// Overlays and dialogs.
inline constexpr int kExitConfirm = 1000;
inline constexpr int kCloudSaveConfirm = 1001;
inline constexpr int kCloudLoadConfirm = 1002;
inline constexpr int kCloudWaiting = 1003;
inline constexpr int kGemDroneOffer = 1004;
inline constexpr int kLobbyGemOffer = 1005;
inline constexpr int kUpgradeRollsSpecial = 1006;  // shown at +9
inline constexpr int kDismantleConfirm = 1007;
inline constexpr int kSpecialReroll = 1008;
inline constexpr int kSpecialFreeRoll = 1009;
inline constexpr int kReviewAsk = 1010;
inline constexpr int kZombieRowInfo = 1011;
inline constexpr int kConsentDataProtection = 1012;
inline constexpr int kConsentTickBoth = 1013;

// Pages of the lobby tutorial.
inline constexpr int kTutorialFirst = 1020;
inline constexpr int kTutorialLast = 1024;

// Goal line of the battle start screen, by mode 0..3.
inline constexpr int kBattleGoalFirst = 1030;
inline constexpr int kBattleGoalLast = 1033;

// Ability rows: the name and the description of hero ability n (0..32 and 40..47; 33..39 are empty
// slots with no texts). Abilities 0..3 are named by the range above.
constexpr int ability_name(int n) { return n < 4 ? kBasicAbilityNameFirst + n : 1100 + n; }
constexpr int ability_info(int n) { return 1200 + n; }

}  // namespace info

}  // namespace text
