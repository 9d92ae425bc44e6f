#include "libvelquor/network_map/continent.h"

#include <stdexcept>
#include <unordered_map>

namespace libvelquor {
namespace {

constexpr VELQUOR_CONTINENT NA = VELQUOR_CONTINENT_NORTH_AMERICA;
constexpr VELQUOR_CONTINENT SA = VELQUOR_CONTINENT_SOUTH_AMERICA;
constexpr VELQUOR_CONTINENT EU = VELQUOR_CONTINENT_EUROPE;
constexpr VELQUOR_CONTINENT AS = VELQUOR_CONTINENT_ASIA;
constexpr VELQUOR_CONTINENT AF = VELQUOR_CONTINENT_AFRICA;
constexpr VELQUOR_CONTINENT OC = VELQUOR_CONTINENT_OCEANIA;

struct CountryGroup {
  VELQUOR_CONTINENT continent;
  const char* codes;  // two-letter codes separated by one blank
};

constexpr CountryGroup kCountryGroups[] = {
    {NA,
     "AG AI AN AW BB BL BM BQ BS BZ CA CR CU CW DM DO GD GL GP GT HN HT JM KN KY LC MF MQ MS MX "
     "NI PA PM PR SV SX TC TT UM US VC VG VI"},
    {SA, "AR BO BR CL CO EC FK GF GY PE PY SR UY VE"},
    {EU,
     "AD AL AT AX BA BE BG BY CH CZ DE DK EE ES FI FO FR GB GG GI GR HR HU IE IM IS IT JE LI LT "
     "LU LV MC MD ME MK MT NL NO PL PT RO RS RU SE SI SJ SK SM UA VA XK"},
    {AS,
     "AE AF AM AZ BD BH BN BT CC CN CX CY GE HK ID IL IN IO IQ IR JO JP KG KH KP KR KW KZ LA LB "
     "LK MM MN MO MV MY NP OM PH PK PS QA SA SG SY TH TJ TL TM TR TW UZ VN XD XE XS XX YE"},
    {AF,
     "AO BF BI BJ BW CD CF CG CI CM CV DJ DZ EG EH ER ET GA GH GM GN GQ GW KE KM LR LS LY MA MG "
     "ML MR MU MW MZ NA NE NG RE RW SC SD SH SL SN SO SS ST SZ TD TG TN TZ UG YT ZA ZM ZW"},
    {OC, "AS AU CK FJ FM GU KI MH MP NC NF NR NU NZ PF PG PN PW SB TK TO TV VU WF WS"},
};

constexpr uint16_t country_key(char first, char second) noexcept {
  return static_cast<uint16_t>(static_cast<uint8_t>(first) |
                               (static_cast<uint16_t>(static_cast<uint8_t>(second)) << 8));
}

const std::unordered_map<uint16_t, VELQUOR_CONTINENT>& country_table() {
  static const std::unordered_map<uint16_t, VELQUOR_CONTINENT> table = [] {
    std::unordered_map<uint16_t, VELQUOR_CONTINENT> result;
    result.reserve(256);
    for (const CountryGroup& group : kCountryGroups) {
      for (const char* p = group.codes; p[0] != '\0' && p[1] != '\0';) {
        result.emplace(country_key(p[0], p[1]), group.continent);
        p += 2;
        if (*p == ' ') {
          ++p;
        }
      }
    }
    return result;
  }();
  return table;
}

struct ContinentInfo {
  VELQUOR_CONTINENT code;
  const char* name;
  const char* abbreviation;
};

constexpr ContinentInfo kContinents[kContinentCount] = {
    {NA, "North America", "NA"}, {SA, "South America", "SA"}, {EU, "Europe", "EU"},
    {AS, "Asia", "AS"},          {AF, "Africa", "AF"},        {OC, "Oceania", "OC"},
};

int index_of(VELQUOR_CONTINENT continent) noexcept {
  for (std::size_t i = 0; i < kContinentCount; ++i) {
    if (kContinents[i].code == continent) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Continents through which a user's traffic may usefully pass to reach a wanted continent.
struct TransitRule {
  VELQUOR_CONTINENT user;  // may hold two bits: either matches
  VELQUOR_CONTINENT bridge;
  VELQUOR_CONTINENT wanted;  // relevant when any of these is wanted
};

constexpr TransitRule kTransitRules[] = {
    {NA, EU, AF},      {SA, NA, EU | AS | OC},      {SA, EU, AS | OC | AF},      {SA, AF, AS | OC},
    {EU, NA, SA},      {AS | OC, NA, SA},           {AS | OC, EU, SA | NA | AF}, {AS | OC, AF, SA},
    {AF, NA, SA | EU}, {AF, EU, SA | NA | AS | OC},
};

}  // namespace

std::size_t continent_flag_to_index(VELQUOR_CONTINENT continent) {
  const int index = index_of(continent);
  if (index < 0) {
    throw std::logic_error("Unknown continent code.");
  }
  return static_cast<std::size_t>(index);
}

const char* continent_name(VELQUOR_CONTINENT continent) {
  const int index = index_of(continent);
  if (index < 0) {
    throw std::logic_error("Unknown continent.");
  }
  return kContinents[index].name;
}

const char* continent_abbreviation(VELQUOR_CONTINENT continent) {
  const int index = index_of(continent);
  return index < 0 ? "" : kContinents[index].abbreviation;
}

VELQUOR_CONTINENT continent_from_message_value(int value) noexcept {
  if (value < 1 || value > static_cast<int>(kContinentCount)) {
    return VELQUOR_CONTINENT_NONE;
  }
  return kContinents[value - 1].code;
}

VELQUOR_CONTINENT continent_from_country_code(std::string_view country_code) {
  if (country_code.size() != 2) {
    return VELQUOR_CONTINENT_NONE;
  }
  const uint16_t key = country_key(country_code[0], country_code[1]);
  if (key == 0) {
    return VELQUOR_CONTINENT_NONE;
  }
  const auto& table = country_table();
  const auto found = table.find(key);
  return found == table.end() ? VELQUOR_CONTINENT_NONE : found->second;
}

VELQUOR_CONTINENT continent_from_country_code(const std::string& country_code) {
  return continent_from_country_code(std::string_view(country_code));
}

bool is_bridge_continent_relevant(VELQUOR_CONTINENT user, VELQUOR_CONTINENT bridge,
                                  const Continents& wanted) {
  if (user == bridge) {
    return true;
  }
  VELQUOR_CONTINENT wanted_bits = 0;
  for (std::size_t i = 0; i < kContinentCount; ++i) {
    if (wanted[i]) {
      wanted_bits |= kContinents[i].code;
    }
  }
  if (wanted_bits == 0) {
    return false;
  }
  if (wanted[continent_flag_to_index(bridge)]) {
    return true;
  }
  for (const TransitRule& rule : kTransitRules) {
    if ((rule.user & user) != 0 && rule.bridge == bridge) {
      return (rule.wanted & wanted_bits) != 0;
    }
  }
  return false;
}

}  // namespace libvelquor
