/*
 * Checks the continent lookups and the rule that decides whether a bridge's continent matters to a
 * user. A continent is a flag with one bit set, from 1 to 32, its index is that bit's position
 * from 0 to 5, and 0 stands for no continent. Country codes and message values lead to flags, and
 * flags lead to indexes, names and abbreviations. wanted() turns flags into the array that the
 * relevance rule takes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "libvelquor/network_map/continent.h"

namespace libvelquor {
namespace {

// Only two upper-case letters can match: us, Us and USA all give 0. A 0 may also be the answer for
// a well-formed code, as for AQ.
TEST(Continent, CountryCodeLookup) {
  const struct {
    const char* code;
    VELQUOR_CONTINENT continent;
  } cases[] = {
      {"US", 1}, {"us", 0}, {"Us", 0}, {"USA", 0}, {"", 0},    {"XX", 8},  {"XK", 4},  {"AN", 1},
      {"AQ", 0}, {"BV", 0}, {"BR", 2}, {"AU", 32}, {"ZA", 16}, {"AS", 32}, {"NA", 16}, {"SA", 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(continent_from_country_code(std::string(c.code)), c.continent) << c.code;
  }
  // The length is given because a string built from the bare literal would end at the first zero
  // byte and be empty.
  EXPECT_EQ(continent_from_country_code(std::string("\0\0", 2)), 0);
}

// Tries all 65536 pairs of bytes, so an entry made of unexpected bytes would be counted too. The
// six counts add up to the 250.
TEST(Continent, TableHoldsExactly250CountriesPerContinentCounts) {
  int per_continent[6] = {};
  int total = 0;
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string code{static_cast<char>(first), static_cast<char>(second)};
      const VELQUOR_CONTINENT continent = continent_from_country_code(code);
      // Must come before the index lookup, which throws for 0.
      if (continent == 0) continue;
      ++total;
      ++per_continent[continent_flag_to_index(continent)];
    }
  }
  EXPECT_EQ(total, 250);
  EXPECT_EQ(per_continent[0], 43);
  EXPECT_EQ(per_continent[1], 14);
  EXPECT_EQ(per_continent[2], 52);
  EXPECT_EQ(per_continent[3], 58);
  EXPECT_EQ(per_continent[4], 58);
  EXPECT_EQ(per_continent[5], 25);
}

TEST(Continent, IndexNameAndAbbreviation) {
  EXPECT_EQ(continent_flag_to_index(1), 0u);
  EXPECT_EQ(continent_flag_to_index(32), 5u);
  // No bit, two bits, a bit past the sixth, and all eight bits.
  for (const VELQUOR_CONTINENT bad : {0, 3, 64, 255}) {
    try {
      continent_flag_to_index(bad);
      ADD_FAILURE() << "no throw for " << int(bad);
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "Unknown continent code.");
    }
  }
  EXPECT_STREQ(continent_name(16), "Africa");
  EXPECT_STREQ(continent_name(1), "North America");
  try {
    continent_name(64);
    ADD_FAILURE();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Unknown continent.");
  }
  EXPECT_STREQ(continent_abbreviation(16), "AF");
  // An unknown flag gives an empty abbreviation, whereas continent_name() throws for the same 64.
  EXPECT_STREQ(continent_abbreviation(64), "");
  EXPECT_STREQ(continent_abbreviation(0), "");
}

TEST(Continent, MessageEnumerationToCode) {
  // Values 1 to 6 become 1 shifted left by value - 1, so 4 gives 8. Anything outside that range
  // gives 0.
  const VELQUOR_CONTINENT expected[] = {0, 1, 2, 4, 8, 16, 32, 0};
  for (int value = 0; value <= 7; ++value) {
    EXPECT_EQ(continent_from_message_value(value), expected[value]) << value;
  }
  EXPECT_EQ(continent_from_message_value(-1), 0);
}

// The codes 2 and 8 set elements 1 and 3. A code that is not a single known flag throws, so 0
// cannot be listed.
Continents wanted(std::initializer_list<VELQUOR_CONTINENT> codes) {
  Continents flags = {};
  for (const VELQUOR_CONTINENT code : codes) flags[continent_flag_to_index(code)] = true;
  return flags;
}

constexpr VELQUOR_CONTINENT NA = 1, SA = 2, EU = 4, AS = 8, AF = 16, OC = 32;

TEST(Continent, BridgeRelevance) {
  const struct {
    VELQUOR_CONTINENT user;
    VELQUOR_CONTINENT bridge;
    Continents wanted;
    bool relevant;
  } cases[] = {
      {SA, NA, wanted({EU}), true},   // transit
      {SA, NA, wanted({AF}), false},  // pair listed, continent not
      {EU, EU, wanted({}), true},     // same continent beats "nothing wanted"
      {EU, AS, wanted({}), false},      {AS, AF, wanted({AF}), true},  // wanted directly
      {NA, EU, wanted({AF}), true},     {NA, EU, wanted({SA}), false},
      {OC, EU, wanted({NA}), true},  // Asia or Oceania rows
      {AS, NA, wanted({SA}), true},     {AF, EU, wanted({OC}), true},
      {AF, AS, wanted({SA}), false},  // pair not listed
      {EU, NA, wanted({SA, AS}), true},
  };
  // With nothing wanted, only a bridge on the user's own continent stays relevant: Europe to
  // Europe is true, Europe to Asia false.
  for (const auto& c : cases) {
    EXPECT_EQ(is_bridge_continent_relevant(c.user, c.bridge, c.wanted), c.relevant)
        << int(c.user) << " " << int(c.bridge);
  }
}

// The answer for an empty wish must be given before the bridge's flag is turned into an index, or
// the second call would throw as well.
TEST(Continent, BridgeWithoutContinentThrowsOnlyWhenSomethingIsWanted) {
  EXPECT_THROW(is_bridge_continent_relevant(NA, 0, wanted({EU})), std::logic_error);
  EXPECT_FALSE(is_bridge_continent_relevant(NA, 0, wanted({})));
}

}  // namespace
}  // namespace libvelquor
