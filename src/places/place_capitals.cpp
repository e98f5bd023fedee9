#include "places/place_capitals.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <string>
#include <string_view>
#include <unordered_map>

namespace azelo {

namespace {

// The capitals, as public facts: the country by its ISO 3166 code, the state (for a
// state's capital, and where a country has more than one place of its capital's
// name) and the city, both in the English names of the city list. A country with
// more than one capital (Bolivia, South Africa, Malaysia) has an entry for each.
// Only sovereign states: a dependent territory's capital (Hamilton, Bermuda, 902
// people) does not take its name from the cities people mean by it.
constexpr CapitalEntry kCapitals[] = {
    // National capitals.
    {Capital::National, "AD", "", "Andorra la Vella"},
    {Capital::National, "AE", "", "Abu Dhabi Island and Internal Islands City"},
    {Capital::National, "AF", "", "Kabul"},
    {Capital::National, "AG", "", "Saint John's"},
    {Capital::National, "AL", "", "Tirana"},
    {Capital::National, "AM", "", "Yerevan"},
    {Capital::National, "AO", "", "Luanda"},
    {Capital::National, "AR", "", "Buenos Aires"},
    {Capital::National, "AT", "", "Vienna"},
    {Capital::National, "AU", "", "Canberra"},
    {Capital::National, "AZ", "", "Baku"},
    {Capital::National, "BA", "", "Sarajevo"},
    {Capital::National, "BB", "", "Bridgetown"},
    {Capital::National, "BD", "", "Dhaka"},
    {Capital::National, "BE", "", "Brussels"},
    {Capital::National, "BF", "", "Ouagadougou"},
    {Capital::National, "BG", "", "Sofia"},
    {Capital::National, "BH", "", "Manama"},
    {Capital::National, "BI", "", "Gitega"},
    {Capital::National, "BJ", "", "Porto-Novo"},
    {Capital::National, "BN", "", "Bandar Seri Begawan"},
    {Capital::National, "BO", "", "Sucre"},
    {Capital::National, "BO", "", "La Paz"},
    {Capital::National, "BR", "", "Brasília"},
    {Capital::National, "BS", "", "Nassau"},
    {Capital::National, "BT", "", "Thimphu"},
    {Capital::National, "BW", "", "Gaborone"},
    {Capital::National, "BY", "", "Minsk"},
    {Capital::National, "BZ", "", "Belmopan"},
    {Capital::National, "CA", "", "Ottawa"},
    {Capital::National, "CD", "", "Kinshasa"},
    {Capital::National, "CF", "", "Bangui"},
    {Capital::National, "CG", "", "Brazzaville"},
    {Capital::National, "CH", "", "Bern"},
    {Capital::National, "CI", "", "Yamoussoukro"},
    {Capital::National, "CL", "", "Santiago"},
    {Capital::National, "CM", "", "Yaoundé"},
    {Capital::National, "CN", "", "Beijing"},
    {Capital::National, "CO", "", "Bogotá"},
    {Capital::National, "CR", "San José", "San José"},
    {Capital::National, "CU", "", "Havana"},
    {Capital::National, "CV", "", "Praia"},
    {Capital::National, "CY", "", "Nicosia"},
    {Capital::National, "CZ", "", "Prague"},
    {Capital::National, "DE", "", "Berlin"},
    {Capital::National, "DJ", "", "Djibouti"},
    {Capital::National, "DK", "", "Copenhagen"},
    {Capital::National, "DM", "", "Roseau"},
    {Capital::National, "DO", "", "Santo Domingo"},
    {Capital::National, "DZ", "", "Algiers"},
    {Capital::National, "EC", "", "Quito"},
    {Capital::National, "EE", "", "Tallinn"},
    {Capital::National, "EG", "", "Cairo"},
    {Capital::National, "ER", "", "Asmara"},
    {Capital::National, "ES", "", "Madrid"},
    {Capital::National, "ET", "", "Addis Ababa"},
    {Capital::National, "FI", "", "Helsinki"},
    {Capital::National, "FJ", "", "Suva"},
    {Capital::National, "FM", "", "Palikir"},
    {Capital::National, "FR", "", "Paris"},
    {Capital::National, "GA", "", "Libreville"},
    {Capital::National, "GB", "", "London"},
    {Capital::National, "GD", "", "Saint George's"},
    {Capital::National, "GE", "", "Tbilisi"},
    {Capital::National, "GH", "", "Accra"},
    {Capital::National, "GM", "", "Banjul"},
    {Capital::National, "GN", "", "Conakry"},
    {Capital::National, "GQ", "", "Malabo"},
    {Capital::National, "GR", "", "Athens"},
    {Capital::National, "GT", "", "Guatemala City"},
    {Capital::National, "GW", "", "Bissau"},
    {Capital::National, "GY", "", "Georgetown"},
    {Capital::National, "HN", "", "Tegucigalpa"},
    {Capital::National, "HR", "", "Zagreb"},
    {Capital::National, "HT", "", "Port-au-Prince"},
    {Capital::National, "HU", "", "Budapest"},
    {Capital::National, "ID", "", "Jakarta"},
    {Capital::National, "IE", "", "Dublin"},
    {Capital::National, "IL", "", "Jerusalem"},
    {Capital::National, "IN", "", "New Delhi"},
    {Capital::National, "IQ", "", "Baghdad"},
    {Capital::National, "IR", "", "Tehran"},
    {Capital::National, "IS", "", "Reykjavik"},
    {Capital::National, "IT", "", "Rome"},
    {Capital::National, "JM", "", "Kingston"},
    {Capital::National, "JO", "", "Amman"},
    {Capital::National, "JP", "", "Tokyo"},
    {Capital::National, "KE", "", "Nairobi"},
    {Capital::National, "KG", "", "Bishkek"},
    {Capital::National, "KH", "", "Phnom Penh"},
    {Capital::National, "KI", "", "Tarawa"},
    {Capital::National, "KM", "", "Moroni"},
    {Capital::National, "KN", "", "Basseterre"},
    {Capital::National, "KP", "", "Pyongyang"},
    {Capital::National, "KR", "", "Seoul"},
    {Capital::National, "KW", "", "Kuwait City"},
    {Capital::National, "KZ", "", "Nur-Sultan"},
    {Capital::National, "LA", "", "Vientiane"},
    {Capital::National, "LB", "", "Beirut"},
    {Capital::National, "LC", "", "Castries"},
    {Capital::National, "LI", "", "Vaduz"},
    {Capital::National, "LK", "", "Sri Jayewardenepura Kotte"},
    {Capital::National, "LR", "", "Monrovia"},
    {Capital::National, "LS", "", "Maseru"},
    {Capital::National, "LT", "", "Vilnius"},
    {Capital::National, "LU", "", "Luxembourg"},
    {Capital::National, "LV", "", "Riga"},
    {Capital::National, "LY", "", "Tripoli"},
    {Capital::National, "MA", "", "Rabat"},
    {Capital::National, "MC", "", "Monaco"},
    {Capital::National, "MD", "", "Chişinău"},
    {Capital::National, "ME", "", "Podgorica"},
    {Capital::National, "MG", "", "Antananarivo"},
    {Capital::National, "MH", "", "Majuro"},
    {Capital::National, "MK", "", "Skopje"},
    {Capital::National, "ML", "", "Bamako"},
    {Capital::National, "MM", "", "Nay Pyi Taw"},
    {Capital::National, "MN", "", "Ulaanbaatar"},
    {Capital::National, "MR", "", "Nouakchott"},
    {Capital::National, "MT", "", "Valletta"},
    {Capital::National, "MU", "", "Port Louis"},
    {Capital::National, "MV", "", "Malé"},
    {Capital::National, "MW", "", "Lilongwe"},
    {Capital::National, "MX", "", "Mexico City"},
    {Capital::National, "MY", "", "Kuala Lumpur"},
    {Capital::National, "MY", "", "Putrajaya"},
    {Capital::National, "MZ", "", "Maputo"},
    {Capital::National, "NA", "", "Windhoek"},
    {Capital::National, "NE", "", "Niamey"},
    {Capital::National, "NG", "", "Abuja"},
    {Capital::National, "NI", "", "Managua"},
    {Capital::National, "NL", "", "Amsterdam"},
    {Capital::National, "NO", "", "Oslo"},
    {Capital::National, "NP", "", "Kathmandu"},
    {Capital::National, "NR", "", "Yaren District"},
    {Capital::National, "NZ", "", "Wellington"},
    {Capital::National, "OM", "", "Muscat"},
    {Capital::National, "PA", "", "Panama City"},
    {Capital::National, "PE", "", "Lima"},
    {Capital::National, "PG", "", "Port Moresby"},
    {Capital::National, "PH", "", "Manila"},
    {Capital::National, "PK", "", "Islamabad"},
    {Capital::National, "PL", "", "Warsaw"},
    {Capital::National, "PT", "", "Lisbon"},
    {Capital::National, "PW", "", "Ngerulmud"},
    {Capital::National, "PY", "", "Asunción"},
    {Capital::National, "QA", "", "Doha"},
    {Capital::National, "RO", "", "Bucharest"},
    {Capital::National, "RS", "", "Belgrade"},
    {Capital::National, "RU", "", "Moscow"},
    {Capital::National, "RW", "", "Kigali"},
    {Capital::National, "SA", "", "Riyadh"},
    {Capital::National, "SB", "", "Honiara"},
    {Capital::National, "SC", "", "Victoria"},
    {Capital::National, "SD", "", "Khartoum"},
    {Capital::National, "SE", "", "Stockholm"},
    {Capital::National, "SG", "", "Singapore"},
    {Capital::National, "SI", "", "Ljubljana"},
    {Capital::National, "SK", "", "Bratislava"},
    {Capital::National, "SL", "", "Freetown"},
    {Capital::National, "SM", "", "San Marino"},
    {Capital::National, "SN", "", "Dakar"},
    {Capital::National, "SO", "", "Mogadishu"},
    {Capital::National, "SR", "", "Paramaribo"},
    {Capital::National, "SS", "", "Juba"},
    {Capital::National, "ST", "", "São Tomé"},
    {Capital::National, "SV", "", "San Salvador"},
    {Capital::National, "SY", "", "Damascus"},
    {Capital::National, "SZ", "", "Mbabane"},
    {Capital::National, "TD", "", "N'Djamena"},
    {Capital::National, "TG", "", "Lomé"},
    {Capital::National, "TH", "", "Bangkok"},
    {Capital::National, "TJ", "", "Dushanbe"},
    {Capital::National, "TL", "", "Dili"},
    {Capital::National, "TM", "", "Ashgabat"},
    {Capital::National, "TN", "", "Tunis"},
    {Capital::National, "TO", "", "Nuku'alofa"},
    {Capital::National, "TR", "", "Ankara"},
    {Capital::National, "TT", "", "Port of Spain"},
    {Capital::National, "TV", "", "Funafuti"},
    {Capital::National, "TW", "", "Taipei"},
    {Capital::National, "TZ", "", "Dodoma"},
    {Capital::National, "UA", "", "Kyiv"},
    {Capital::National, "UG", "", "Kampala"},
    {Capital::National, "US", "", "Washington D.C."},
    {Capital::National, "UY", "", "Montevideo"},
    {Capital::National, "UZ", "", "Tashkent"},
    {Capital::National, "VA", "", "Vatican City"},
    {Capital::National, "VC", "", "Kingstown"},
    {Capital::National, "VE", "", "Caracas"},
    {Capital::National, "VN", "", "Hanoi"},
    {Capital::National, "VU", "", "Port Vila"},
    {Capital::National, "WS", "", "Apia"},
    {Capital::National, "XK", "", "Pristina"},
    {Capital::National, "YE", "", "Sanaa"},
    {Capital::National, "ZA", "", "Pretoria"},
    {Capital::National, "ZA", "", "Cape Town"},
    {Capital::National, "ZA", "", "Bloemfontein"},
    {Capital::National, "ZM", "", "Lusaka"},
    {Capital::National, "ZW", "", "Harare"},

    // The states of the United States.
    {Capital::State, "US", "Alabama", "Montgomery"},
    {Capital::State, "US", "Alaska", "Juneau"},
    {Capital::State, "US", "Arizona", "Phoenix"},
    {Capital::State, "US", "Arkansas", "Little Rock"},
    {Capital::State, "US", "California", "Sacramento"},
    {Capital::State, "US", "Colorado", "Denver"},
    {Capital::State, "US", "Connecticut", "Hartford"},
    {Capital::State, "US", "Delaware", "Dover"},
    {Capital::State, "US", "Florida", "Tallahassee"},
    {Capital::State, "US", "Georgia", "Atlanta"},
    {Capital::State, "US", "Hawaii", "Honolulu"},
    {Capital::State, "US", "Idaho", "Boise"},
    {Capital::State, "US", "Illinois", "Springfield"},
    {Capital::State, "US", "Indiana", "Indianapolis"},
    {Capital::State, "US", "Iowa", "Des Moines"},
    {Capital::State, "US", "Kansas", "Topeka"},
    {Capital::State, "US", "Kentucky", "Frankfort"},
    {Capital::State, "US", "Louisiana", "Baton Rouge"},
    {Capital::State, "US", "Maine", "Augusta"},
    {Capital::State, "US", "Maryland", "Annapolis"},
    {Capital::State, "US", "Massachusetts", "Boston"},
    {Capital::State, "US", "Michigan", "Lansing"},
    {Capital::State, "US", "Minnesota", "Saint Paul"},
    {Capital::State, "US", "Mississippi", "Jackson"},
    {Capital::State, "US", "Missouri", "Jefferson City"},
    {Capital::State, "US", "Montana", "Helena"},
    {Capital::State, "US", "Nebraska", "Lincoln"},
    {Capital::State, "US", "Nevada", "Carson City"},
    {Capital::State, "US", "New Hampshire", "Concord"},
    {Capital::State, "US", "New Jersey", "Trenton"},
    {Capital::State, "US", "New Mexico", "Santa Fe"},
    {Capital::State, "US", "New York", "Albany"},
    {Capital::State, "US", "North Carolina", "Raleigh"},
    {Capital::State, "US", "North Dakota", "Bismarck"},
    {Capital::State, "US", "Ohio", "Columbus"},
    {Capital::State, "US", "Oklahoma", "Oklahoma City"},
    {Capital::State, "US", "Oregon", "Salem"},
    {Capital::State, "US", "Pennsylvania", "Harrisburg"},
    {Capital::State, "US", "Rhode Island", "Providence"},
    {Capital::State, "US", "South Carolina", "Columbia"},
    {Capital::State, "US", "South Dakota", "Pierre"},
    {Capital::State, "US", "Tennessee", "Nashville"},
    {Capital::State, "US", "Texas", "Austin"},
    {Capital::State, "US", "Utah", "Salt Lake City"},
    {Capital::State, "US", "Vermont", "Montpelier"},
    {Capital::State, "US", "Virginia", "Richmond"},
    {Capital::State, "US", "Washington", "Olympia"},
    {Capital::State, "US", "West Virginia", "Charleston"},
    {Capital::State, "US", "Wisconsin", "Madison"},
    {Capital::State, "US", "Wyoming", "Cheyenne"},

    // Canada's provinces and territories.
    {Capital::State, "CA", "Alberta", "Edmonton"},
    {Capital::State, "CA", "British Columbia", "Victoria"},
    {Capital::State, "CA", "Manitoba", "Winnipeg"},
    {Capital::State, "CA", "New Brunswick", "Fredericton"},
    {Capital::State, "CA", "Newfoundland and Labrador", "St. John's"},
    {Capital::State, "CA", "Nova Scotia", "Halifax"},
    {Capital::State, "CA", "Northwest Territories", "Yellowknife"},
    {Capital::State, "CA", "Nunavut", "Iqaluit"},
    {Capital::State, "CA", "Ontario", "Toronto"},
    {Capital::State, "CA", "Prince Edward Island", "Charlottetown"},
    {Capital::State, "CA", "Quebec", "Québec"},
    {Capital::State, "CA", "Saskatchewan", "Regina"},
    {Capital::State, "CA", "Yukon", "Whitehorse"},

    // Australia's states and territories.
    {Capital::State, "AU", "New South Wales", "Sydney"},
    {Capital::State, "AU", "Northern Territory", "Darwin"},
    {Capital::State, "AU", "Queensland", "Brisbane"},
    {Capital::State, "AU", "South Australia", "Adelaide"},
    {Capital::State, "AU", "Tasmania", "Hobart"},
    {Capital::State, "AU", "Victoria", "Melbourne"},
    {Capital::State, "AU", "Western Australia", "Perth"},

    // Germany's states.
    {Capital::State, "DE", "Baden-Württemberg", "Stuttgart"},
    {Capital::State, "DE", "Bavaria", "Munich"},
    {Capital::State, "DE", "Brandenburg", "Potsdam"},
    {Capital::State, "DE", "Bremen", "Bremen"},
    {Capital::State, "DE", "Free and Hanseatic City of Hamburg", "Hamburg"},
    {Capital::State, "DE", "Hesse", "Wiesbaden"},
    {Capital::State, "DE", "Lower Saxony", "Hanover"},
    {Capital::State, "DE", "Mecklenburg-Vorpommern", "Schwerin"},
    {Capital::State, "DE", "North Rhine-Westphalia", "Düsseldorf"},
    {Capital::State, "DE", "Rhineland-Palatinate", "Mainz"},
    {Capital::State, "DE", "Saarland", "Saarbrücken"},
    {Capital::State, "DE", "Saxony", "Dresden"},
    {Capital::State, "DE", "Saxony-Anhalt", "Magdeburg"},
    {Capital::State, "DE", "Schleswig-Holstein", "Kiel"},
    {Capital::State, "DE", "Thuringia", "Erfurt"},

    // Brazil's states.
    {Capital::State, "BR", "Acre", "Rio Branco"},
    {Capital::State, "BR", "Alagoas", "Maceió"},
    {Capital::State, "BR", "Amapá", "Macapá"},
    {Capital::State, "BR", "Amazonas", "Manaus"},
    {Capital::State, "BR", "Estado de Bahia", "Salvador"},
    {Capital::State, "BR", "Ceará", "Fortaleza"},
    {Capital::State, "BR", "Espírito Santo", "Vitória"},
    {Capital::State, "BR", "Goiás", "Goiânia"},
    {Capital::State, "BR", "Maranhão", "São Luís"},
    {Capital::State, "BR", "Mato Grosso", "Cuiabá"},
    {Capital::State, "BR", "Mato Grosso do Sul", "Campo Grande"},
    {Capital::State, "BR", "Minas Gerais", "Belo Horizonte"},
    {Capital::State, "BR", "Pará", "Belém"},
    {Capital::State, "BR", "Paraíba", "João Pessoa"},
    {Capital::State, "BR", "Paraná", "Curitiba"},
    {Capital::State, "BR", "Pernambuco", "Recife"},
    {Capital::State, "BR", "Piauí", "Teresina"},
    {Capital::State, "BR", "Rio de Janeiro", "Rio de Janeiro"},
    {Capital::State, "BR", "Rio Grande do Norte", "Natal"},
    {Capital::State, "BR", "Rio Grande do Sul", "Porto Alegre"},
    {Capital::State, "BR", "Rondônia", "Porto Velho"},
    {Capital::State, "BR", "Roraima", "Boa Vista"},
    {Capital::State, "BR", "Santa Catarina", "Florianópolis"},
    {Capital::State, "BR", "São Paulo", "São Paulo"},
    {Capital::State, "BR", "Sergipe", "Aracaju"},
    {Capital::State, "BR", "Tocantins", "Palmas"},

    // India's states and union territories.
    {Capital::State, "IN", "Andaman and Nicobar Islands", "Port Blair"},
    {Capital::State, "IN", "Andhra Pradesh", "Amaravati"},
    {Capital::State, "IN", "Arunachal Pradesh", "Itanagar"},
    {Capital::State, "IN", "Assam", "Dispur"},
    {Capital::State, "IN", "Bihar", "Patna"},
    {Capital::State, "IN", "Chandigarh", "Chandigarh"},
    {Capital::State, "IN", "Chhattisgarh", "Raipur"},
    {Capital::State, "IN", "Goa", "Panjim"},
    {Capital::State, "IN", "Gujarat", "Gandhinagar"},
    {Capital::State, "IN", "Himachal Pradesh", "Shimla"},
    {Capital::State, "IN", "Jammu and Kashmir", "Srinagar"},
    {Capital::State, "IN", "Jharkhand", "Ranchi"},
    {Capital::State, "IN", "Karnataka", "Bengaluru"},
    {Capital::State, "IN", "Kerala", "Trivandrum"},
    {Capital::State, "IN", "Ladakh", "Leh"},
    {Capital::State, "IN", "Madhya Pradesh", "Bhopal"},
    {Capital::State, "IN", "Maharashtra", "Mumbai"},
    {Capital::State, "IN", "Manipur", "Imphal"},
    {Capital::State, "IN", "Meghālaya", "Shillong"},
    {Capital::State, "IN", "Mizoram", "Aizawl"},
    {Capital::State, "IN", "Nagaland", "Kohima"},
    {Capital::State, "IN", "Odisha", "Bhubaneswar"},
    {Capital::State, "IN", "Puducherry", "Puducherry"},
    {Capital::State, "IN", "Rajasthan", "Jaipur"},
    {Capital::State, "IN", "Sikkim", "Gangtok"},
    {Capital::State, "IN", "Tamil Nadu", "Chennai"},
    {Capital::State, "IN", "Telangana", "Hyderabad"},
    {Capital::State, "IN", "Tripura", "Agartala"},
    {Capital::State, "IN", "Uttar Pradesh", "Lucknow"},
    {Capital::State, "IN", "Uttarakhand", "Dehra Dūn"},
    {Capital::State, "IN", "West Bengal", "Kolkata"},

    // Mexico's states.
    {Capital::State, "MX", "Aguascalientes", "Aguascalientes"},
    {Capital::State, "MX", "Baja California", "Mexicali"},
    {Capital::State, "MX", "Baja California Sur", "La Paz"},
    {Capital::State, "MX", "Campeche", "Campeche"},
    {Capital::State, "MX", "Chiapas", "Tuxtla Gutiérrez"},
    {Capital::State, "MX", "Chihuahua", "Chihuahua City"},
    {Capital::State, "MX", "Coahuila", "Saltillo"},
    {Capital::State, "MX", "Colima", "Colima"},
    {Capital::State, "MX", "Durango", "Durango"},
    {Capital::State, "MX", "Guanajuato", "Guanajuato City"},
    {Capital::State, "MX", "Guerrero", "Chilpancingo"},
    {Capital::State, "MX", "Hidalgo", "Pachuca"},
    {Capital::State, "MX", "Jalisco", "Guadalajara"},
    {Capital::State, "MX", "México", "Toluca"},
    {Capital::State, "MX", "Michoacán", "Morelia"},
    {Capital::State, "MX", "Morelos", "Cuernavaca"},
    {Capital::State, "MX", "Nayarit", "Tepic"},
    {Capital::State, "MX", "Nuevo León", "Monterrey"},
    {Capital::State, "MX", "Oaxaca", "Oaxaca City"},
    {Capital::State, "MX", "Puebla", "Puebla City"},
    {Capital::State, "MX", "Querétaro", "Querétaro City"},
    {Capital::State, "MX", "Quintana Roo", "Chetumal"},
    {Capital::State, "MX", "San Luis Potosí", "San Luis Potosí City"},
    {Capital::State, "MX", "Sinaloa", "Culiacán"},
    {Capital::State, "MX", "Sonora", "Hermosillo"},
    {Capital::State, "MX", "Tabasco", "Villahermosa"},
    {Capital::State, "MX", "Tamaulipas", "Ciudad Victoria"},
    {Capital::State, "MX", "Tlaxcala", "Tlaxcala City"},
    {Capital::State, "MX", "Veracruz", "Xalapa"},
    {Capital::State, "MX", "Yucatán", "Mérida"},
    {Capital::State, "MX", "Zacatecas", "Zacatecas City"},
};

// A name as the table and the list are compared: folded, the typographic apostrophe
// dropped as the plain one is ("St John’s"), and "St"/"Sankt" as "Saint".
std::string CapitalKey(std::string_view name) {
  std::string folded = FoldPlaceText(name);
  for (std::size_t at; (at = folded.find("\xE2\x80\x99")) != std::string::npos;)
    folded.erase(at, 3);
  std::string key;
  std::size_t from = 0;
  while (from <= folded.size()) {
    std::size_t blank = folded.find(' ', from);
    if (blank == std::string::npos) blank = folded.size();
    const std::string_view word = std::string_view(folded).substr(from, blank - from);
    if (!key.empty()) key += ' ';
    key += (word == "st" || word == "sankt") ? std::string_view("saint") : word;
    from = blank + 1;
  }
  return key;
}

bool InState(const PlaceRecord& p, std::string_view state) {
  if (state.empty()) return true;
  const std::string wanted = FoldPlaceText(state);
  if (FoldedStateIs(FoldPlaceText(p.state), wanted)) return true;
  for (const std::string& n : p.ownStateNames) {
    if (FoldedStateIs(FoldPlaceText(n), wanted)) return true;
  }
  return false;
}

}  // namespace

std::span<const CapitalEntry> CapitalTable() { return kCapitals; }

std::vector<CapitalEntry> MarkCapitals(std::vector<PlaceRecord>& places,
                                       std::span<const CapitalEntry> table) {
  // The places by country and name, each of its names once.
  std::unordered_multimap<std::string, std::size_t> byName;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const PlaceRecord& p = places[i];
    std::vector<std::string> keys = {CapitalKey(p.name)};
    for (const std::string& n : p.ownNames) {
      std::string key = CapitalKey(n);
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
    }
    for (const std::string& key : keys) byName.emplace(p.countryCode + "\t" + key, i);
  }
  std::vector<CapitalEntry> unmatched;
  for (const CapitalEntry& entry : table) {
    const auto [first, last] =
        byName.equal_range(entry.countryCode + std::string("\t") + CapitalKey(entry.name));
    std::size_t best = places.size();
    for (auto it = first; it != last; ++it) {
      const std::size_t i = it->second;
      if (!InState(places[i], entry.state)) continue;
      if (best == places.size() || places[i].population > places[best].population ||
          (places[i].population == places[best].population && i < best)) {
        best = i;
      }
    }
    if (best == places.size()) {
      unmatched.push_back(entry);
    } else if (entry.kind > places[best].capital) {
      places[best].capital = entry.kind;
    }
  }
  return unmatched;
}

std::uint64_t CapitalTableRevision(std::span<const CapitalEntry> table) {
  // FNV-1a over every field of every entry, each ended by a NUL.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  auto add = [&hash](std::string_view text) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    hash = (hash ^ 0U) * 0x100000001b3ULL;
  };
  for (const CapitalEntry& e : table) {
    add(e.kind == Capital::National ? "national" : "state");
    add(e.countryCode);
    add(e.state);
    add(e.name);
  }
  return hash;
}

}  // namespace azelo
