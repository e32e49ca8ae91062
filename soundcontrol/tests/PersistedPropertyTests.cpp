// Tests of the control's persisted properties, its change notices and its size.
#include <gtest/gtest.h>

#include "platform/component/PropertyStore.h"
#include "soundcontrol/SoundControl.h"
#include "soundcontrol/tests/SoundControlTestSupport.h"

namespace {

using chimebox::SoundControl;
using platform::component::PropertyStore;
using platform::component::Variant;

// Saves a control into a property store, loads a second control from it and compares the two, then
// checks how stored values are converted, which calls send change notices and what size the
// control reports. The store is the only link between the saving and the loading control. A row
// holds the values to set and the exact entries they must leave; a switch at -1 or an empty title
// leaves none. Switches are 16-bit integers, -1 for on and 0 for off.
struct RoundTrip {
    const char* label;
    std::int16_t enabled;
    std::int16_t soundEnabled;
    std::u16string title;
    std::vector<PropertyStore::Entry> stored;
};

void PrintTo(const RoundTrip& value, std::ostream* out) { *out << value.label; }

class PropertyRoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(PropertyRoundTripTest, SavedPropertiesReloadAsTheyWere) {
    const RoundTrip& c = GetParam();
    chimebox_testing::RecordingOutput output;
    SoundControl saved(output);
    saved.InitProperties();
    saved.setEnabled(c.enabled);
    saved.setSoundEnabled(c.soundEnabled);
    saved.setAppTitle(c.title);
    PropertyStore store;
    saved.WriteProperties(store);
    // Entries are compared as an ordered list, so the write order counts: AllInOrder expects
    // SoundEnabled, AppTitle, Enabled although the setters ran in another order.
    EXPECT_EQ(store.entries(), c.stored);

    SoundControl loaded(output);
    // InitProperties is not called here, so a switch that is missing from the store must still
    // read -1 after ReadProperties.
    loaded.ReadProperties(store);
    EXPECT_EQ(loaded.Enabled(), c.enabled);
    EXPECT_EQ(loaded.SoundEnabled(), c.soundEnabled);
    EXPECT_EQ(loaded.AppTitle(), c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PropertyRoundTripTest,
    ::testing::Values(
        RoundTrip{"NewControlStoresNothing", -1, -1, u"", {}},
        RoundTrip{"EnabledOff", 0, -1, u"", {{u"Enabled", Variant::fromI2(0)}}},
        RoundTrip{"SoundOff", -1, 0, u"", {{u"SoundEnabled", Variant::fromBool(false)}}},
        RoundTrip{
            "TitleWithSpaces", -1, -1, u" Zelvo ", {{u"AppTitle", Variant::fromUtf8(" Zelvo ")}}},
        RoundTrip{"AllInOrder",
                  0,
                  0,
                  u"Zelvo",
                  {{u"SoundEnabled", Variant::fromBool(false)},
                   {u"AppTitle", Variant::fromUtf8("Zelvo")},
                   {u"Enabled", Variant::fromI2(0)}}}),
    [](const auto& info) { return std::string(info.param.label); });

// "Enabled" is read through its text: any stored number works, anything else is 0.
TEST(PersistedProperties, StoredEnabledIsConvertedThroughItsText) {
    // A nonzero number becomes -1, so "5" reads back as -1, not 5. Leading text is enough: " 7
    // apples" counts as 7 and gives -1, while the boolean true has no number in its text and gives
    // 0.
    const std::pair<Variant, std::int16_t> cases[] = {{Variant::fromUtf8("0"), 0},
                                                      {Variant::fromUtf8("5"), -1},
                                                      {Variant::fromUtf8("-1"), -1},
                                                      {Variant::fromUtf8("abc"), 0},
                                                      {Variant::fromI4(0), 0},
                                                      {Variant::fromBool(true), 0},
                                                      {Variant::fromUtf8(" 7 apples"), -1}};
    for (const auto& [stored, enabled] : cases) {
        PropertyStore store;
        store.set(u"Enabled", stored);
        chimebox_testing::RecordingOutput output;
        SoundControl control(output);
        control.ReadProperties(store);
        EXPECT_EQ(control.Enabled(), enabled) << stored.toUtf8();
    }
}

TEST(PersistedProperties, SettersReportTheChangedPropertyByName) {
    chimebox_testing::RecordingOutput output;
    SoundControl control(output);
    std::vector<std::u16string> changed;
    control.setChangeListener([&](const char16_t* name) { changed.emplace_back(name); });
    control.setSoundEnabled(0);
    control.setAppTitle(u"Zelvo");
    control.setEnabled(-1);
    // Loading and initialising come after the three setters and must stay silent, so the list
    // still holds exactly three names.
    PropertyStore store;
    control.ReadProperties(store);
    control.InitProperties();
    EXPECT_EQ(changed, (std::vector<std::u16string>{u"SoundEnabled", u"AppTitle", u"Enabled"}));
}

TEST(ControlSize, AlwaysTheButtonsSize) {
    chimebox_testing::RecordingOutput output;
    SoundControl control(output);
    control.Initialize();
    for (const auto& [width, height] :
         {std::pair{2000, 1000}, std::pair{0, 0}, std::pair{-5, 99999}}) {
        // The requested size is overridden whether it is larger, zero or negative: after
        // Resize(-5, 99999) both sides still read 555.
        control.Resize(width, height);
        EXPECT_EQ(control.width(), 555);
        EXPECT_EQ(control.height(), 555);
    }
}

}  // namespace
