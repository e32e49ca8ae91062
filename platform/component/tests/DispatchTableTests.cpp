// Tests of member lookup and of the checks that every dispatch call passes.
#include <gtest/gtest.h>

#include <array>

#include "platform/component/DispatchTable.h"

namespace {

using namespace platform::component;

// Checks findIds, which turns names into ids, and prepareCall, which holds a call's flags,
// argument count, types and named arguments against a member before any work is done. Both run on
// constant tables: one of bare descriptions, one of rows that hold a description beside other
// data. The parameterized calls share one body that builds a DispParams from the case and compares
// the result code. The ids 0, 7 and 9 leave gaps, so an id cannot pass for a table position: Tone
// has id 7 but stands at position 1.
constexpr std::array<MemberDescription, 3> Members{{
    {u"Play",
     0,
     MemberKind::Method,
     2,
     {ParameterType::String, ParameterType::Bool},
     {u"Name", u"Wait"},
     false,
     ""},
    {u"Tone",
     7,
     MemberKind::Method,
     2,
     {ParameterType::Int32, ParameterType::Int32},
     {u"Frequency", u"Duration"},
     false,
     ""},
    {u"Title",
     9,
     MemberKind::Property,
     1,
     {ParameterType::String, ParameterType::String},
     {u"New_Title", u""},
     true,
     ""},
}};

// Only the first name is looked up among the members; the names after it are parameters of that
// member. So "duration" gives 1, its index in Tone's parameter names, and "Frequency" gives 0, in
// whatever order the caller lists them.
TEST(DispatchTable, NamesAreFoundWithoutRegardToCase) {
    const char16_t* names[] = {u"tONE", u"duration", u"Frequency"};
    DispId ids[3];
    EXPECT_EQ(findIds(Members, names, 3, ids), S_Ok);
    EXPECT_EQ(ids[0], 7);
    EXPECT_EQ(ids[1], 1);
    EXPECT_EQ(ids[2], 0);

    // An unknown member fails the lookup and still writes its slot, replacing the 7 left there by
    // the first call.
    const char16_t* unknown[] = {u"Volume"};
    EXPECT_EQ(findIds(Members, unknown, 1, ids), Disp_E_UnknownName);
    EXPECT_EQ(ids[0], DispIdUnknown);
    // One bad parameter name fails the whole lookup, yet the names that were found keep their ids:
    // Play's 0 stays beside the unknown mark.
    const char16_t* badParameter[] = {u"Play", u"Loudness"};
    EXPECT_EQ(findIds(Members, badParameter, 2, ids), Disp_E_UnknownName);
    EXPECT_EQ(ids[0], 0);
    EXPECT_EQ(ids[1], DispIdUnknown);
}

// A table as an interface keeps it: each row carries its description beside its own work.
struct Row {
    MemberDescription description;
    const char* work;
};

// The rows hold copies of the descriptions, so a description in Rows has another address than the
// same one in Members. The pointer comparison in the next test rests on this.
constexpr std::array<Row, 3> Rows{
    {{Members[0], "play"}, {Members[1], "tone"}, {Members[2], "title"}}};

TEST(DispatchTable, ARowThatCarriesItsDescriptionIsFoundAndNamedByItsPosition) {
    const struct {
        const char16_t* name;
        std::uint16_t flags;
        std::vector<Variant> arguments;
        const char* work;
    } cases[] = {
        {u"title", DispatchPropertyGet, {}, "title"},
        {u"Tone", DispatchMethod, {Variant::fromI4(440), Variant::fromI4(20)}, "tone"},
        {u"PLAY", DispatchMethod, {Variant::fromUtf8("Start Up"), Variant::fromBool(true)}, "play"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.work);
        const char16_t* names[] = {c.name};
        DispId id = DispIdUnknown;
        ASSERT_EQ(findIds(Rows, names, 1, &id), S_Ok);
        std::vector<Variant> arguments = c.arguments;
        DispParams parameters;
        parameters.arguments = arguments.data();
        parameters.count = static_cast<std::uint32_t>(arguments.size());
        PreparedCall call;
        ASSERT_EQ(prepareCall(Rows, id, c.flags, &parameters, &call, nullptr), S_Ok);
        // Stops the test before a position outside the table is used as an index below.
        ASSERT_LT(call.position, Rows.size());
        EXPECT_STREQ(Rows[call.position].work, c.work);
        // Compares addresses, not contents: the prepared call must point into the table it was
        // given, not to a copy that could be gone when the member is used.
        EXPECT_EQ(call.member, &Rows[call.position].description);
    }
}

// One call and the answer expected for it. badArgument counts from 0 in the order of the arguments
// and is compared only when a type mismatch is expected, so the other cases leave it at 0.
struct CallCase {
    const char* label;
    DispId id;
    std::uint16_t flags;
    std::vector<Variant> arguments;
    std::vector<DispId> named;
    HResult expected;
    std::uint32_t badArgument = 0;
};

// GoogleTest finds this by the parameter's type, so it must stay in the namespace of CallCase;
// failures then print the label instead of raw bytes.
void PrintTo(const CallCase& value, std::ostream* out) { *out << value.label; }

class DispatchCallTest : public ::testing::TestWithParam<CallCase> {};

TEST_P(DispatchCallTest, CallIsCheckedAgainstTheMember) {
    const CallCase& c = GetParam();
    DispParams parameters;
    // DispParams only borrows these arrays. They belong to the test parameter, which outlives the
    // call.
    parameters.arguments = c.arguments.data();
    parameters.count = static_cast<std::uint32_t>(c.arguments.size());
    parameters.namedArguments = c.named.data();
    parameters.namedCount = static_cast<std::uint32_t>(c.named.size());
    PreparedCall call;
    // 99 is no index of an argument in these cases, so a mismatch that leaves the value unwritten
    // shows up even where index 0 is expected.
    std::uint32_t badArgument = 99;
    EXPECT_EQ(prepareCall(Members, c.id, c.flags, &parameters, &call, &badArgument), c.expected);
    if (c.expected == Disp_E_TypeMismatch) {
        EXPECT_EQ(badArgument, c.badArgument);
    }
}

const Variant Name = Variant::fromUtf8("Start Up");

// The labels become test names, so they must be unique and hold only letters, digits and
// underscores. The cases mark the limits of conversion: numbers and booleans stand in for each
// other, but text for a boolean, a number for text and an empty value for a number are mismatches.
// DispIdPropertyPut is accepted as a named argument on a property put, while parameter id 1 on a
// method call is refused. Flags of 0 match no member, even with a valid id and arguments.
INSTANTIATE_TEST_SUITE_P(
    Calls, DispatchCallTest,
    ::testing::Values(
        CallCase{"MethodCall", 0, DispatchMethod, {Name, Variant::fromBool(false)}, {}, S_Ok},
        CallCase{"MethodCalledForItsValue",
                 0,
                 DispatchMethod | DispatchPropertyGet,
                 {Name, Variant::fromBool(true)},
                 {},
                 S_Ok},
        CallCase{"NumberForBoolean", 0, DispatchMethod, {Name, Variant::fromI2(1)}, {}, S_Ok},
        CallCase{"BooleanForNumber",
                 7,
                 DispatchMethod,
                 {Variant::fromBool(true), Variant::fromI2(100)},
                 {},
                 S_Ok},
        CallCase{"UnknownMember", 5, DispatchMethod, {}, {}, Disp_E_MemberNotFound},
        CallCase{"TooFewArguments", 0, DispatchMethod, {Name}, {}, Disp_E_BadParamCount},
        CallCase{"TooManyArguments",
                 0,
                 DispatchMethod,
                 {Name, Variant::fromBool(true), Name},
                 {},
                 Disp_E_BadParamCount},
        CallCase{"TextForBoolean",
                 0,
                 DispatchMethod,
                 {Name, Variant::fromUtf8("True")},
                 {},
                 Disp_E_TypeMismatch,
                 1},
        CallCase{"NumberForText",
                 0,
                 DispatchMethod,
                 {Variant::fromI4(3), Variant::fromBool(true)},
                 {},
                 Disp_E_TypeMismatch,
                 0},
        CallCase{"EmptyForNumber",
                 7,
                 DispatchMethod,
                 {Variant::fromI4(440), Variant()},
                 {},
                 Disp_E_TypeMismatch,
                 1},
        CallCase{"PutOnMethod",
                 0,
                 DispatchPropertyPut,
                 {Name},
                 {DispIdPropertyPut},
                 Disp_E_MemberNotFound},
        CallCase{"PropertyGet", 9, DispatchPropertyGet, {}, {}, S_Ok},
        CallCase{
            "PropertyGetWithArgument", 9, DispatchPropertyGet, {Name}, {}, Disp_E_BadParamCount},
        CallCase{"PropertyPut", 9, DispatchPropertyPut, {Name}, {DispIdPropertyPut}, S_Ok},
        CallCase{"PropertyPutWithoutValue",
                 9,
                 DispatchPropertyPut,
                 {},
                 {DispIdPropertyPut},
                 Disp_E_BadParamCount},
        CallCase{"OtherNamedArgument",
                 0,
                 DispatchMethod,
                 {Name, Variant::fromBool(true)},
                 {1},
                 Disp_E_NoNamedArgs},
        CallCase{"NoKindOfCall", 0, 0, {Name, Variant::fromBool(true)}, {}, Disp_E_MemberNotFound}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
