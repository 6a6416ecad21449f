/*
 * Holds the texts and numbers by which separate parts of the game find the same thing: area ids,
 * save keys, buttons, sound groups and animator parameters, next to the formatter of amounts. The
 * constants are fixed when the code is compiled and carry no state, so they can be read at any
 * time. The compiler checks a constant's name but not its text, so a text that is also written in
 * a save or in scene data has to change there too.
 */
#pragma once

#include "game/GameDefines.h"
#include "platform/base/Hash.h"

#include <optional>

namespace Velmor {
// The namespace is inline, so code in Velmor writes GlobalDefines without a qualifier, just as it
// does for the enums of GameDefines.h.
inline namespace GameDefines {

/// The names that several parts of the game must agree on, and the way in which amounts are shown.
class GlobalDefines {
public:
    /// How many powers of a thousand the formatter knows.
    static constexpr int POWER_MAX = 104;

    /// "999,999", "1.50M", "2.00AA". The colour is for the suffix alone. The short format leaves out the decimals of
    /// a million or more; negative amounts are never shortened.
    static std::string DoubleToFormattedString(double value, std::optional<Color> valueColour = {},
                                               bool useShortFormat = false, bool useDecimalUnderThousand = false,
                                               int decimalPlaces = 2);

    // Areas
    static constexpr const char* EXIT_AREA_ID = "EXIT";
    // These are plain character pointers. Compare them through std::string or std::string_view,
    // because == between two of them compares addresses, not letters.
    static constexpr const char* RECEPTION_AREA_ID = "RECEPTION";
    static constexpr const char* SIMULATOR_AREA_ID = "SIMULATOR";
    static constexpr const char* STAR_SHOW_AREA_ID = "STAR_SHOW";
    // The tag differs in case from the area id "EXIT", so neither can stand in for the other in an
    // exact comparison.
    static constexpr const char* TAG_EXIT = "Exit";

    // Save keys
    static constexpr const char* SK_MONEY_LEGACY = "CC_M";
    // "CC_M" is the beginning of this key, so a search of a save by prefix would mix the two;
    // match whole keys. A value stored under one text is not found under another, so renaming a
    // key loses what players have saved.
    static constexpr const char* SK_MONEY_JSON = "CC_MnJson";
    static constexpr const char* SK_GEMS = "CC_G";
    // This is for the items. The level of the area itself has no constant here: Area::LevelKey
    // builds its key from the record's ID and "__AL_".
    static constexpr const char* SK_AREA_ITEM_LEVEL = "_AIL_";
    static constexpr const char* SK_COMPLETED_FTUE_MODULES = "CFM";
    static constexpr const char* SK_GOAL_DATA = "GC_GD";
    static constexpr const char* SK_EXPANSION_LEVEL = "AEL";
    static constexpr const char* SK_PARK_RATING = "PR";
    static constexpr const char* SK_VISITORS_IN_PARK_ON_APP_CLOSE = "VIPOAC";
    // The text does not follow the constant's name. Saves know the text alone, so it stays even if
    // the constant is renamed.
    static constexpr const char* SK_PARK_STATE = "IPC";
    static constexpr const char* SK_START_DAY_RATING = "SD_R";
    static constexpr const char* SK_START_DAY_TICKET_PRICE = "SD_TP";
    static constexpr const char* SK_RESEARCH_POINTS_DATA = "RM_RP";
    static constexpr const char* SK_RESEARCH_LEVEL_DATA = "RM_RL";
    static constexpr const char* SK_DAILY_REWARD_CLAIMED = "DRID_C";
    static constexpr const char* SK_DAILY_REWARD_INDEX = "DRID_I";
    static constexpr const char* SK_DAILY_REWARD_LAST_SESSION_DATE = "DRID_D";

    // The buttons that the tutorial unlocks one by one. The prefix is followed by an item's row, from 0.
    static constexpr const char* AREA_ITEM_BUTTON_PREFIX = "AREA_ITEM_BUTTON_";
    static constexpr const char* AREA_CLOSE_BTN = "AREA_CLOSE_BTN";
    // The text says FTUE where the constant says DIALOG; data that names this button must use the
    // text.
    static constexpr const char* DIALOG_CLOSE_BTN = "FTUE_CLOSE_BTN";
    static constexpr const char* AREA_BUILD_BTN = "AREA_BUILD_BTN";
    static constexpr const char* AREA_ITEM_UPGRADE_BTN = "AREA_ITEM_UPGRADE_BTN";
    static constexpr const char* AREA_ITEM_PURCHASE_BTN = "AREA_ITEM_PURCHASE_BTN";
    static constexpr const char* AREA_ITEM_RESEARCH_BTN = "AREA_ITEM_RESEARCH_BTN";
    // This text has no "_BTN" at its end, so the names cannot be told apart from other texts by
    // that ending.
    static constexpr const char* RESEARCH_DIVE_FREE_BTN = "RESEARCH_DIVE_FREE";
    static constexpr const char* HUD_RESEARCH_BTN = "HUD_RESEARCH_BTN";
    static constexpr const char* SPEED_UP_RESEARCH_FREE_BTN = "SPEED_UP_RESEARCH_FREE_BTN";
    static constexpr const char* GOAL_CLAIM_BTN = "GOAL_CLAIM_BTN";
    static constexpr const char* GOAL_PANEL_MID_BTN = "GOAL_PANEL_MID_BTN";
    static constexpr const char* TRAWLER_OPEN_BTN = "TRAWLER_OPEN_BTN";
    static constexpr const char* TRAWLER_COLLECT_BTN = "TRAWLER_COLLECT_BTN";
    // "TAPS_FISH" cannot be derived from the constant's name either; look for the text when
    // tracing this button through data.
    static constexpr const char* TAP_FISH_BTN = "TAPS_FISH";
    static constexpr const char* FISH_SMALL_ASSIGN_BTN = "FISH_SMALL_ASSIGN_BTN";
    static constexpr const char* FIRST_INVENTORY_BTN = "FIRST_INVENTORY_BTN";
    static constexpr const char* FTUE_SEND_TRAWLER_BTN = "FTUE_SEND_TRAWLER_BTN";
    static constexpr const char* HUD_TRAWLER_COLLECT_BTN = "HUD_TRAWLER_COLLECT_BTN";
    static constexpr const char* POWER_FIX_BTN = "POWER_FIX_BTN";
    static constexpr const char* FEED_BTN = "FEED_BTN";
    static constexpr const char* ROCK_POOL_BUILD_BTN = "ROCK_POOL_BUILD_BTN";
    static constexpr const char* STAR_SHOW_BUILD_BTN = "STAR_SHOW_BUILD_BTN";
    static constexpr const char* BURGERS_BUILD_BTN = "BURGERS_BUILD_BTN";
    static constexpr const char* MAP_HUD_BTN = "MAP_HUD_BTN";
    static constexpr const char* HUD_SHOP_BTN = "HUD_SHOP_BTN";
    static constexpr const char* SHOP_INVESTOR_SUPPORT_BTN = "SHOP_INV_SPR_BTN";

    // Sound groups
    static constexpr const char* AUDIO_MUSIC = "MUSIC";
    // Area::OnInteracted plays this group when a tap opens the panel, and stays silent when the
    // tap is turned away.
    static constexpr const char* AUDIO_GROUP_INTERACT = "INTERACT";
    static constexpr const char* AUDIO_GROUP_SPLASH = "SPLASH";
    static constexpr const char* AUDIO_GROUP_GULLY = "GULLY";
    static constexpr const char* AUDIO_GROUP_CASH = "CASH";
    static constexpr const char* AUDIO_GROUP_EXPANSION_UNLOCK = "EXPANSION_UNLOCK";
    // Area::Purchase plays this group. An area that is already unlocked when it loads goes through
    // Area::Unlock alone and makes no sound there.
    static constexpr const char* AUDIO_GROUP_UNLOCK = "UNLOCK";
    static constexpr const char* AUDIO_GROUP_LEVEL_UP = "LEVEL_UP";
    static constexpr const char* AUDIO_GROUP_POINTS = "POINTS";
    static constexpr const char* AUDIO_GROUP_SUB_SURFACE = "SUB_SURFACE";
    static constexpr const char* AUDIO_GROUP_WHOOSH = "WHOOSH";
    static constexpr const char* AUDIO_GROUP_ITEM_UPGRADE = "ITEM_UPGRADE";
    static constexpr const char* AUDIO_GROUP_PARK_UNLOCK = "PARK_UNLOCK";
    static constexpr const char* AUDIO_GROUP_CAR = "CAR";
    static constexpr const char* AUDIO_GROUP_PROGRESS_BAR = "PROGRESS_BAR";

    // Texts
    static constexpr const char* LOCALISATION_NODE_MAX = "UPGRADE_MAX";

    // Animator parameters
    static constexpr int ANIM_IS_WALKING = Hash::OfName("IsWalking");
    // The compiler works out each hash, so no text is hashed while the game runs. A misspelt name
    // still compiles and merely gives another number, so check the quoted text against the
    // animator.
    static constexpr int ANIM_IS_WALKING_SLOW = Hash::OfName("IsWalkingSlow");
    static constexpr int ANIM_JUMP = Hash::OfName("Jump");
    static constexpr int ANIM_DRIVING = Hash::OfName("Driving");
    static constexpr int ANIM_DIVE = Hash::OfName("Dive");
    static constexpr int ANIM_SURFACE = Hash::OfName("Surface");
    static constexpr int ANIM_CLOSE_HATCH = Hash::OfName("CloseHatch");
    // "IsJumping" and "Jump" are separate parameters with separate hashes; setting one does not
    // set the other.
    static constexpr int ANIM_IS_JUMPING = Hash::OfName("IsJumping");
    static constexpr int ANIM_IS_RUNNING = Hash::OfName("IsRunning");
    static constexpr int ANIM_IS_THROWING = Hash::OfName("IsThrowing");
    static constexpr int ANIM_IS_SWIMMING = Hash::OfName("IsSwimming");
    static constexpr int ANIM_IS_FLYING = Hash::OfName("IsFlying");
    static constexpr int ANIM_IS_PERFORMING = Hash::OfName("IsPerforming");
    static constexpr int ANIM_IDLE = Hash::OfName("Idle");
    static constexpr int ANIM_SPEED = Hash::OfName("Speed");
    static constexpr int ANIM_PERFORM = Hash::OfName("Perform");
    static constexpr int ANIM_PERFORM_INDEX = Hash::OfName("PerformIndex");
};

} // namespace GameDefines
} // namespace Velmor
