#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    for (int key = 0; key < 40; ++key) many += fmt::format(R"(, "k{}": {})", key % 20, key);
    for (int key = 20; key < 40; ++key) merged += fmt::format(R"(,"k{}":{})", key % 20, key);
    EXPECT_EQ(Json::Parse(many + R"(, "a": 2})").Dump(), merged + "}");
}

TEST(Json, WhatIsNotJsonIsRefusedWithItsReason) {
    const std::pair<std::string, const char*> cases[] = {
        {"{\n  \"a\": tru }", "line 2, column"},
        {R"({"a": 1e400})", "number overflow"},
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

}  // namespace
}  // namespace gridlash
