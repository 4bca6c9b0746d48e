/*
 * Parses short texts and checks what comes back: dumped text, typed values or the message of a
 * ContentError. Accepted comments, merged duplicate keys and numbers beyond the range of a double
 * are the cases where the result differs from the text.
 */
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Codec.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"

namespace gridlash {
namespace {

using testing::HasSubstr;

TEST(Json, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    EXPECT_EQ(Json::Parse(R"({"a": 1, "b": 2, "a": 3})").Dump(), R"({"a":3,"b":2})");

    // Large enough to be merged another way.
    std::string many = R"({"a": 1)";
    std::string merged = R"({"a":2)";
    // Each of the names k0 to k19 comes twice, with 0 to 19 and then with 20 to 39, so k0 must end
    // as 20. The late "a" must still be dumped first.
    for (int key = 0; key < 40; ++key) many += fmt::format(R"(, "k{}": {})", key % 20, key);
    for (int key = 20; key < 40; ++key) merged += fmt::format(R"(,"k{}":{})", key % 20, key);
    EXPECT_EQ(Json::Parse(many + R"(, "a": 2})").Dump(), merged + "}");
}

TEST(Json, WhatIsNotJsonIsRefusedWithItsReason) {
    const std::pair<std::string, const char*> cases[] = {
        {"{\n  \"a\": tru }", "line 2, column"},
        {std::string(200, '[') + std::string(200, ']'), "nested too deeply"},
        {R"({"a": 1} 2)", "expected end of input"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            Json::Parse(text);
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(reason)) << text;
        }
    }
    EXPECT_EQ(Json::Parse("// a comment\n[1, /* another */ 2]").Dump(), "[1,2]");
}

TEST(Json, ANumberTooLargeForADoubleIsInfiniteAndNoFieldTakesIt) {
    // Overflow gives an infinity with its sign, 1e-400 underflows to 0, and digits inside a string
    // or a comment stay as they are.
    const Json parsed = Json::Parse(
        R"(// 1e400 in a comment is left alone
        {"a": [1e400, null, -2E+999, 1e-400, "1e400", 123456789012345678901234567890], "b": null, "c": 1e309})");
    const Json::List& list = parsed.Find("a")->AsList();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(list[0].AsNumber(), infinity);
    EXPECT_TRUE(list[1].IsNull());
    EXPECT_EQ(list[2].AsNumber(), -infinity);
    EXPECT_EQ(list[3].AsNumber(), 0);
    EXPECT_EQ(list[4].AsString(), "1e400");
    EXPECT_EQ(list[5].AsNumber(), 123456789012345678901234567890.0);
    EXPECT_TRUE(parsed.Find("b")->IsNull());
    EXPECT_EQ(parsed.Find("c")->AsNumber(), infinity);

    EXPECT_THROW(FromJson<int>(list[0]), ContentError);
    EXPECT_THROW(FromJson<std::uint64_t>(list[0]), ContentError);
    EXPECT_THROW(FromJson<float>(list[2]), ContentError);
    // Even a double field refuses infinity, although the parsed value itself holds it.
    EXPECT_THROW(FromJson<double>(list[0]), ContentError);
}

}  // namespace
}  // namespace gridlash
