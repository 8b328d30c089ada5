/*
 * Gathers the strings by which the sound bank is addressed and the calls that use them. Playback
 * goes through the inherited AudioMaster calls; this class adds the choice of event, switch or
 * parameter. Switches are set on the manager's own object, so they do not carry over to a sound
 * posted on another object, as PlayStorySound can do, while the volume parameters are global and
 * reach both. Other code gets at the manager through the static reference, which Awake fills and
 * OnDestroy clears.
 */
#pragma once
// The game's one sound manager: every event name, the switches and the volume settings.

#include <string>
#include <string_view>

#include "AudioMaster.h"
#include "engine/core/Ref.h"

namespace shell {

// Persists across scenes; a later copy destroys its object. Every sound of the game is posted by
// one of the names below on this manager's object, so the switches set here apply to it. The
// sound engine is suspended while the app is in the background.
class SoundManagerWwise : public AudioMaster {
public:
    // Null until the first manager's Awake and again after its OnDestroy, so callers test it
    // before use. Being inline, it is one variable shared by all source files that include this
    // header.
    static inline engine::Ref<SoundManagerWwise> Instance;

    // Music and ambience.
    static constexpr std::string_view play_level_music = "PanloreMusic";
    // The music methods of this class do not post this event; they call StopEvent with the name of
    // the play event.
    static constexpr std::string_view stop_level_music = "Stop_Music";
    // PlayAmbienceMusic and PauseAmbienceMusic both stop this and the level music before posting,
    // so the two do not overlap there. PlayLevelMusic stops only the level music.
    static constexpr std::string_view play_ambience = "Ambiance";
    // Kitchen.
    static constexpr std::string_view play_fill_glass = "Pour_Liquid_Loop";
    static constexpr std::string_view stop_fill_glass = "Stop_Pour_Liquid_Loop";
    static constexpr std::string_view footstep = "Footstep";
    static constexpr std::string_view garbage = "Garbage";
    static constexpr std::string_view ingredient_put = "IngredientInPlate";
    static constexpr std::string_view ingredient_taken = "IngredientTake";
    static constexpr std::string_view set_plate = "PutPlate";
    static constexpr std::string_view unable_to_put_item = "UnableToPutItem";
    static constexpr std::string_view ingredient_dropped = "ItemDropped";
    static constexpr std::string_view burnt_alert = "ItemBurntAlert";
    static constexpr std::string_view stop_burnt_alert = "Stop_ItemBurntAlert";
    static constexpr std::string_view meat_cook = "Meat_Cook";
    static constexpr std::string_view stop_meat_burnt = "Stop_Meat_Burnt";
    static constexpr std::string_view stop_meat_cook = "Stop_Meat_Cook";
    static constexpr std::string_view food_ready = "Food_Ready";
    static constexpr std::string_view flask_crackle = "Fire_Crackle";
    static constexpr std::string_view pasta_boil = "BoilingPasta";
    static constexpr std::string_view flask_in_hand = "Flask_In_Hand";
    static constexpr std::string_view flask_on_table = "Flask_On_Table";
    // The bank's event really ends with a blank.
    static constexpr std::string_view flask_plug_in = "Flask_Plug_In ";
    static constexpr std::string_view flask_plug_out = "Flask_Plug_Out";
    static constexpr std::string_view ingredient_put_in_flask = "Ingredient_Put_In_Flask";
    static constexpr std::string_view tiramisu_cutting = "TiramisuCutting";
    static constexpr std::string_view tiramisu_end = "TiramisuEnd";
    static constexpr std::string_view fire = "Fire";
    static constexpr std::string_view rain = "Rain";
    static constexpr std::string_view fry_food = "Frying";
    static constexpr std::string_view pide_plate = "Pita_Cook";
    static constexpr std::string_view pide_cook = "Pita_Set_Plate";
    static constexpr std::string_view shovel_in = "Shovel_In";
    static constexpr std::string_view shovel_out = "Shovel_Out";
    static constexpr std::string_view stop_fire = "Stop_Fire";
    static constexpr std::string_view roll = "SushiRoll";
    static constexpr std::string_view tap_cut = "Crystal_Tap";
    static constexpr std::string_view other_veggie = "OtherVeggie";
    static constexpr std::string_view pour_coffee = "CoffeePour";
    // User interface.
    static constexpr std::string_view ui_button_back = "BackButton";
    // The same event as ui_button_pressed; the two names sound alike until one string changes.
    static constexpr std::string_view ui_button_confirm = "ButtonClick";
    static constexpr std::string_view ui_button_error = "UI_Button_Error";
    // SwitchTheButtonAudio falls back to this for a tag it does not know. ButtonSounds has its own
    // copies of this string and of the back, menu, transition and tab ones, so a renamed event
    // must be changed in both classes.
    static constexpr std::string_view ui_button_pressed = "ButtonClick";
    static constexpr std::string_view ui_screen_slide = "UI_Screen_Slide";
    static constexpr std::string_view ui_applause = "Cheering";
    static constexpr std::string_view ui_chain_locked = "ClickOnLockedLevel";
    static constexpr std::string_view ui_chain_unlocked = "NewRestaurantOpen";
    static constexpr std::string_view ui_level_selected = "LevelSelection";
    static constexpr std::string_view ui_tab_button = "TabButton";
    static constexpr std::string_view ui_menu_open_button = "MenuOpenButton";
    static constexpr std::string_view ui_transition_button = "TransitionButton";
    // Rewards and currency.
    static constexpr std::string_view cookie_sound = "GetCookie";
    static constexpr std::string_view get_daily_bonus = "GetDailyBonus";
    static constexpr std::string_view level_up = "LevelUp";
    static constexpr std::string_view combo_full = "ComboFull";
    static constexpr std::string_view score_counting_loop = "ScoreCountLoop";
    // Shares its event with coin_collect_anim, so posting both for one reward posts the same sound
    // twice.
    static constexpr std::string_view ui_coin_collected = "CurrencyEarn";
    static constexpr std::string_view ui_coin_spent = "CurrencySpent";
    static constexpr std::string_view coin_calculation = "CoinCalculation";
    static constexpr std::string_view end_coin_calculation = "CoinCalculationEnd";
    static constexpr std::string_view diamond_earn = "DiamondCollect";
    static constexpr std::string_view diamond_spent = "DiamondSpent";
    static constexpr std::string_view ticket_win = "UI_Ticket_Earnt";
    static constexpr std::string_view ticket_spend = "UI_Ticket_Spent";
    static constexpr std::string_view coin_taken = "TakeTip";
    static constexpr std::string_view coin_collect_anim = "CurrencyEarn";
    static constexpr std::string_view parcile_fly_to_restaurant = "ParticleFlyToRestaurant";
    // Customers and stars.
    static constexpr std::string_view order_ready = "ReadyToOrder";
    static constexpr std::string_view order_delivered = "FoodDeliverToCustomer";
    static constexpr std::string_view play_human_reaction = "Customer_Vocal";
    // SwitchStarCount counts from zero, so its argument is one less than the number of stars: 0
    // posts this and 2 posts star_three.
    static constexpr std::string_view star_one = "OneStar";
    static constexpr std::string_view star_two = "TwoStars";
    static constexpr std::string_view star_three = "ThreeStars";
    // The story.
    static constexpr std::string_view story_prefix = "Intro";
    static constexpr std::string_view story_stop = "Stop_Intro";
    // The slingshot mini-game.
    static constexpr std::string_view MG_Applause = "MG_Applause";
    static constexpr std::string_view MG_Ambiance = "MG_Ambiance";
    static constexpr std::string_view MG_Catapult_Stretch = "MG_Catapult_Stretch";
    static constexpr std::string_view MG_Catapult_Shot = "MG_Catapult_Shot";
    static constexpr std::string_view MG_Catapult_Rebound = "MG_Catapult_Rebound";
    static constexpr std::string_view MG_FoodNearMiss = "MG_FoodNearMiss";
    static constexpr std::string_view MG_FoodOnFloor = "MG_FoodOnFloor";
    static constexpr std::string_view MG_CreatureEat = "MG_CreatureEat";

    // Switch groups and real-time parameters of the bank.
    static constexpr std::string_view kLevelSwitch = "Level";
    // SwitchTheGender passes its value on as given, whereas the level and mood values are picked
    // from fixed lists by number.
    static constexpr std::string_view kCustomerSwitch = "Customer";
    static constexpr std::string_view kMoodSwitch = "Mood";
    static constexpr std::string_view kEggNumberSwitch = "EggNumber";
    static constexpr std::string_view kMusicVolume = "MX_Volume";
    static constexpr std::string_view kSfxVolume = "SFX_Volume";
    // Has no setter of its own: SetSfxLvl writes it together with kSfxVolume.
    static constexpr std::string_view kUiVolume = "UI_Volume";
    // PlayAmbienceMusic sets this to 0 and PauseAmbienceMusic to kMenuMusicLevel; PlayLevelMusic
    // leaves it as it was.
    static constexpr std::string_view kGameOrMenu = "Game_Or_Menu";
    static constexpr std::string_view kTimePassed = "Time_Passed";
    // Volume levels are scaled by this into the bank's parameter range.
    static constexpr float kVolumeScale = 100;
    // Already in the parameter's own units, so it is passed without kVolumeScale.
    static constexpr float kMenuMusicLevel = 100;
    static constexpr float kDemoVolumeLevel = 50;
    // Awake sets this, so the customer switch has a value before other code first calls
    // SwitchTheGender.
    static constexpr const char* kStartingCustomer = "Female";

    static void Describe(engine::Fields<SoundManagerWwise>& fields);

    // Restaurant styles of the "Level" switch: 0 General ... 7 Nature; other numbers change nothing.
    void SwitchTheAudio(int switchId);
    // The name must be a value of the bank's "Customer" group, spelled as it is there.
    void SwitchTheGender(std::string_view gender);
    // 0 Happy, 1 Annoyed, 2 Angry; other numbers change nothing.
    void SwitchTheStatus(int statusId);
    // Sets the "EggNumber" switch and posts no sound; star sounds come from SwitchStarCount.
    void ChangeStarValue(std::string_view value);

    // The level is multiplied by kVolumeScale and not clamped: 0.25 arrives as 25. Nothing is
    // saved here; SettingsController keeps the level for the save.
    void SetMusicLvl(float musicLvl);
    void SetSfxLvl(float sfxLvl);
    // Unlike the two volume setters, this and ChangeTimePassedValue hand their argument over
    // unscaled.
    void SetGameOrMenuForLevelMusic(float soundLvl);
    void ChangeTimePassedValue(float value);

    // Restarts the music from a stop even when the style is already the current one.
    void PlayLevelMusic(int switchID);
    void PlayAmbienceMusic(int mapID);
    // Despite the name it stops the ambience outright; PlayAmbienceMusic starts it anew.
    void PauseAmbienceMusic(int mapID);
    // 0, 1 and 2 post the one-, two- and three-star sounds; other numbers nothing.
    void SwitchStarCount(int starCount);
    // Applies the same tag rules as ButtonSounds::ForTag, but posts on the manager's object; a new
    // special tag belongs in both.
    void SwitchTheButtonAudio(std::string_view switchId);
    // Posts "Intro_NN" (at least two digits) on the given object.
    void PlayStorySound(int index, const engine::Object* gameObj);
    // Static, so the event name can be built without a manager, for example to stop a story sound
    // by name.
    static std::string StoryEventName(int index);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAppPaused(bool paused);
    void OnAppFocused(bool focused);

    // Handles returned when Awake subscribes; OnDestroy needs these same values to unsubscribe.
    int pausedListener = 0;
    int focusedListener = 0;
};

}  // namespace shell
