/*
 * Checks the engine's value types and helpers: JSON, cleaned text, number formats, dates, versions
 * and file writes. Most tests go through a table of inputs and expected results or compare single
 * edge cases such as overflow, ties and malformed input. Record serves two of the JSON tests, with
 * one Describe for both reading and writing.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/core/number_format.h"
#include "engine/core/text.h"
#include "engine/core/version.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Autumn follows Summer and so is 6; JSON uses the names, not these numbers.
NAMED_ENUM(Season, Spring, Summer = 5, Autumn);

struct Record {
    std::int64_t stamp = 0;
    float share = 1;
    std::optional<std::string> note;
    OrderedMap<Season, int> counts;
    std::vector<std::shared_ptr<Record>> slots;

    void Describe(Fields& fields) {
        fields("stamp", stamp);
        fields("share", share);
        fields("note", note);
        fields("counts", counts);
        fields("slots", slots);
    }
};

TEST(Json, RoundTripsRecordsExactly) {
    const std::string text = R"({"stamp":5250000000000000001,"share":0.1,"counts":{"Autumn":2,"Spring":1},)"
                             R"("slots":[null,{"stamp":-1,"share":2.0,"note":"é\n\"","counts":{},"slots":[]}]})";
    Record record;
    FromJson(Json::Parse(text), record);
    // Equal text means nothing was lost: the stamp is beyond what a double holds exactly, 0.1 must
    // not gain digits as a float, the counts keep their written order, and a missing note stays
    // missing while a null slot stays null.
    EXPECT_EQ(ToJson(record).Dump(), text);
    EXPECT_EQ(Json(std::nanf("")).Dump(), "0.0");
    EXPECT_EQ(Json::Parse(Json("a\xff").Dump()).AsString(), "a\uFFFD");
}

// A member named in a parse that nothing keeps stays readable for as long as it is held.
TEST(Json, AMemberOfAValueThatGoesOutlivesIt) {
    const Json& version = Json::Parse(R"({"Meta":{"version":"1.0.0"}})")["Meta"]["version"];
    EXPECT_EQ(version.AsString(), "1.0.0");
    // A missing key gives null, and so does a lookup within that null.
    const Json& missing = Json::Parse("{}")["Meta"]["version"];
    EXPECT_TRUE(missing.IsNull());
}

TEST(Json, NamesWhatIsWrong) {
    // The path to a fault counts list entries from 0, so slots.1 is the second. The last text must
    // end in an error and not in a stack overflow.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"slots":[null,{"share":"x"}]})", "slots.1.share: expected a number"},
        {R"({"counts":{"Winter":1}})", "unknown name \"Winter\""},
        {R"({"counts":{"Spring":3000000000}})", "out of range"},
        {R"({"shore":1})", "key \"shore\""},
        {"{\n\"stamp\":,}", "line 2"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        Record record;
        const auto read = [&, &text = text] { FromJson(Json::Parse(text), record, {.strict = true}); };
        EXPECT_THAT(read, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

// Text from outside keeps its characters, each control or broken one becomes a space, and a cut falls between
// characters, the mark of it included in the bound.
TEST(Text, PrintableCleansAndCutsAtACharacter) {
    // The bound counts bytes. été takes 5 and fits; with ! it takes 6, so 3 go to the dots and 2
    // to the é. A control character becomes one space however many bytes it has, while a broken
    // sequence gives one for each byte.
    const struct {
        std::string_view text;
        std::size_t bound;
        std::string shown;
    } cases[] = {
        {"plain", 5, "plain"},
        {"plainer", 6, "pla..."},
        {"\u00e9t\u00e9", 5, "\u00e9t\u00e9"},
        {"\u00e9t\u00e9!", 5, "\u00e9..."},
        {"ab\u20ac", 5, "ab\u20ac"},
        {"abc\u20ac", 5, "ab..."},
        {"a\x1b[0m\r\n\x7f\xc2\x9f\u200f\u202a\u2067b", 64, "a [0m" + std::string(7, ' ') + "b"},
        {"\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xe2\x82", 64,
         "   " + std::string(4, ' ') + std::string(5, ' ') + "  "},
        {"a\x01\x1f\xc2\xa0\u200d\u2068b", 64, "a  \xc2\xa0\u200d b"},
        {"\xe0\x80\xaf|\xf0\x80\x80\xaf|", 64, "   |    |"},
        {"\xf0\x9f\x99\x82", 4, "\xf0\x9f\x99\x82"},
        {"abcd", 2, ".."},
        {"", 0, ""},
    };
    for (const auto& [text, bound, shown] : cases) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(Printable(text, bound), shown);
        EXPECT_LE(Printable(text, bound).size(), bound);
    }
}

TEST(Numbers, FormatInOneCultureWithTiesAwayFromZero) {
    // -0.125 is an exact tie and goes to -0.13; -0.001 rounds to zero and loses its sign. A signed
    // value that rounds to zero gets no plus.
    const std::pair<std::string, std::string> cases[] = {
        {format::Fixed(2.5f, 0), "3"},
        {format::Fixed(-0.125, 2), "-0.13"},
        {format::Fixed(-0.001f, 1), "0.0"},
        {format::Fixed(9.996f, 2), "10.00"},
        {format::Grouped(-1234567), "-1,234,567"},
        {format::Trimmed(100.0, 2), "100"},
        {format::Percent(0.725f, 2), "72.50%"},
        {format::Percent(0.f, 0), "0%"},
        {format::Signed(0.4f), "0"},
        {format::Signed(1.5f), "+2"},
        {format::General(100 * 0.15f), "15"},
        {format::Shortest(0.0001f), "0.0001"},
        {format::Price(4.99, "USD").value(), "$4.99"},
        {format::Price(4.99, "gbp").value(), "£4.99"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // A currency whose code names no region is found where it is paid; one that nobody pays in is not.
    EXPECT_THAT(format::Price(1000, "XOF").value_or(""), testing::HasSubstr("F"));
    EXPECT_FALSE(format::Price(4.99, "XYZ"));
}

TEST(Numbers, ConvertWithoutOverflow) {
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt64(-1e30), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(FloorToInt(std::nan("")), 0);
    // Here a tie goes to 2, where Fixed above gives 3.
    EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(Dates, KeepTheirKindOutOfTheWayAndSaturate) {
    const DateTime date = *DateTime::Parse("2024-02-29T07:05:09Z");
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ticks, 621355968000000000);
    EXPECT_EQ(date.ToString("yyyy-MMM-dd HH:mm"), "2024-Feb-29 07:05");
    // The kind sits in the top bits, which makes a local date negative; reading it back drops the
    // kind.
    EXPECT_LT(date.ToBinary(DateTime::Kind::Local), 0);
    EXPECT_EQ(DateTime::FromBinary(date.ToBinary(DateTime::Kind::Local)), date);
    EXPECT_EQ((date + TimeSpan::Max()).Year(), 9999);
    EXPECT_EQ(DateTime{}.AddHours(-5), DateTime{});
    EXPECT_FALSE(DateTime::Parse("2023-02-29"));
}

TEST(Versions, CompareByNumber) {
    EXPECT_LT(*Version::Parse("0.99"), *Version::Parse("0.135"));
    // A part left out sorts below a zero.
    EXPECT_LT(*Version::Parse("1.0"), *Version::Parse("1.0.0"));
    // One part, five parts, a sign and a number too large are all refused.
    for (const char* text : {"", "1", "1.", "1.x", "1.-2", "1.2.3.4.5", "1.99999999999"})
        EXPECT_FALSE(Version::Parse(text)) << text;
}

TEST(Files, AFullDiskLeavesTheOldContents) {
    support::TemporaryFolder folder;
    const std::string path = folder.Path() + "/save";
    WriteFileSafely(path, "old");
    // On Linux every write to /dev/full fails for lack of space. Putting it at the temporary name
    // makes the write fail before the old file is replaced.
    std::filesystem::create_symlink("/dev/full", path + ".tmp");
    EXPECT_THROW(WriteFileSafely(path, "new"), FileError);
    EXPECT_EQ(ReadFile(path), "old");
}

}  // namespace
}  // namespace engine
