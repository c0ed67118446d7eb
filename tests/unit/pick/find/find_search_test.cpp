// The order in which find offers comets, bodies and stars, and how the
// answers end the search.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "support/test_pc.h"
#include "find_fixture.h"
#include "pick/find_search.h"

namespace {

std::vector<std::string> offers;
std::deque<int> answers;   // used up in order; "no" once they run out

int scripted_confirm(const char* text) {
    offers.push_back(text);
    if (answers.empty()) return 0;
    const int a = answers.front();
    answers.pop_front();
    return a;
}

struct Search : ::testing::Test {
    FindScreen screen;
    FixtureComets comets{{"Halley", "Encke", "Tempel 1"}};
    void SetUp() override {
        ASSERT_TRUE(screen.ok);
        offers.clear();
        answers.clear();
        write_star_file({
            {6.75, -16.7, -1.46, "Canis Major", "Sirius"},
            {5.24, -8.2, 0.12, "Orion", "Rigel"},
            {5.24, -8.2, 0.12, "Orion", "Rigel"},        // the same record twice
            {7.0, 10.0, 4.0, "Gemini", "Rigel"},         // the name again, elsewhere
            {0.7, 41.3, 3.44, "Andromeda", "M 31"},
        });
    }
    FindChoice run(const char* pattern, std::deque<int> scripted = {}) {
        answers = scripted;
        FindChoice choice;
        search_matches(test_catalogue(), pattern, choice, scripted_confirm);
        return choice;
    }
};

TEST_F(Search, StarOffersCometsThenBodiesThenStarRecordsOnce) {
    const FindChoice choice = run("*");
    const std::vector<std::string> expected = {
        "Comet Halley", "Comet Encke", "Comet Tempel 1",
        "Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "Moon",
        "Sirius in Canis Major", "Rigel in Orion", "Rigel in Gemini", "M 31 in Andromeda",
    };
    EXPECT_EQ(offers, expected);
    EXPECT_EQ(choice.code, -1);
}

TEST_F(Search, NamesAndTheirCase) {
    struct Case { const char* pattern; std::vector<std::string> offered; };
    const Case cases[] = {
        {"moon", {"Moon"}},
        {"earth", {}},                          // the Earth is never offered
        {"sirius", {"Sirius in Canis Major"}},  // star names compared in small letters too
        {"?irius", {"Sirius in Canis Major"}},
        {"m*31", {"M 31 in Andromeda"}},
        {"*e*", {"Comet Halley", "Comet Encke", "Comet Tempel 1", "Mercury", "Venus", "Jupiter",
                 "Neptune", "Rigel in Orion", "Rigel in Gemini"}},
        {"xyz", {}},
    };
    for (const Case& c : cases) {
        offers.clear();
        EXPECT_EQ(run(c.pattern).code, -1);
        EXPECT_EQ(offers, c.offered) << c.pattern;
    }
}

TEST_F(Search, YesChoosesAndRemembersTheObject) {
    FindChoice c = run("*", {0, 1});
    EXPECT_EQ(c.code, 16);
    ASSERT_NE(c.comet, nullptr);
    EXPECT_STREQ(c.comet->comet_name, "Encke");
    EXPECT_EQ(offers.size(), 2u);

    offers.clear();
    c = run("*r*", {0, 1});   // Mercury, then Mars
    EXPECT_EQ(c.code, 4);
    EXPECT_EQ(c.comet, nullptr);

    offers.clear();
    c = run("rigel", {0, 1});   // the second offer is the record in Gemini
    EXPECT_EQ(c.code, 11);
    EXPECT_EQ(c.record_number, 3);
    EXPECT_STREQ(c.star.name, "Rigel");
    EXPECT_STREQ(c.star.constellation, "Gemini");
    EXPECT_EQ(c.star.ra_code, 14000);
    EXPECT_EQ(c.star.dec_code, 1000);
}

TEST_F(Search, GivingUpStopsEverySearch) {
    FindChoice c = run("*", {-2});   // at the first comet
    EXPECT_EQ(offers, std::vector<std::string>{"Comet Halley"});
    EXPECT_EQ(c.code, -1);

    offers.clear();
    c = run("*", {0, 0, 0, -2});     // at the Sun
    EXPECT_EQ(offers.size(), 4u);
    EXPECT_EQ(c.code, -1);

    offers.clear();
    c = run("?i*", {0, -2});         // at the second star
    EXPECT_EQ(offers, (std::vector<std::string>{"Sirius in Canis Major", "Rigel in Orion"}));
    EXPECT_EQ(c.code, -2);
}

TEST_F(Search, EscDuringTheStarSearchGivesUpOtherKeysAreDropped) {
    type_keys("x");
    FindChoice c = run("?i*");
    EXPECT_EQ(offers.size(), 3u);
    EXPECT_EQ(c.code, -1);
    EXPECT_FALSE(pc::key_pending());

    offers.clear();
    type_keys("\x1b");
    c = run("?i*");
    EXPECT_TRUE(offers.empty());
    EXPECT_EQ(c.code, -2);
}

TEST_F(Search, MissingOrShortStarFile) {
    test_catalogue().star_file_path = find_scratch() + "/no-such-starfile";
    EXPECT_EQ(run("*").code, -1);
    EXPECT_EQ(offers.size(), 13u);   // comets and bodies only

    // A last record cut short is no record.
    offers.clear();
    write_star_file({{6.75, -16.7, -1.46, "Canis Major", "Sirius"}}, std::string(30, 'x'));
    run("*");
    EXPECT_EQ(offers.size(), 14u);
}

}  // namespace
