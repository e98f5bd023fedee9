#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.hpp"
#include "cli/named_place.hpp"
#include "cli/place_options.hpp"
#include "common/number_text.hpp"
#include "output/json_writer.hpp"
#include "output/table_json.hpp"

namespace azelo::cli {

namespace {

constexpr const char* kUsage =
    "usage: azelo places NAME [--format text|csv|json]\n"
    "\n"
    "The cities a name finds, best first, as --place takes the first: name, state,\n"
    "country, latitude and longitude (degrees, north and east positive), IANA time\n"
    "zone and population (0 where the list has none). Case and accents do not count\n"
    "(tromso and tromsoe find Tromsø); names in other languages and former names\n"
    "are found too (Wien, München, Bombay, Kiev), and St. as Saint. A state or\n"
    "country after the name narrows the list (\"Portland, Maine\", \"Paris Texas\"),\n"
    "as do the usual short forms (\"Portland ME\", \"London, UK\"). The list holds\n"
    "the cities of 15,000 people or more (GeoNames, by way of libgeonames, with its\n"
    "translations) and the principal city of every zone of the zone database.\n"
    "Order: a place whose name (in any language) is NAME before one whose name only\n"
    "begins so; among each, national capitals, then the capitals of states and\n"
    "provinces (Springfield gives Illinois' first, Victoria the Seychelles'), then\n"
    "a zone's principal city, then the larger places. No match is bad input.\n"
    "\n"
    "options:\n"
    "  --format FORMAT    text (default), csv or json (any case)\n"
    "\n"
    "example: azelo places Berlin --format csv\n";

// Characters of UTF-8 text (code points), for lining up the text columns.
std::size_t Width(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Degrees(double value) { return FixedText(value, 0, 4); }

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

void AppendText(std::string& out, const std::vector<PlaceRecord>& places) {
  std::vector<std::vector<std::string>> rows = {
      {"Name", "State", "Country", "Latitude", "Longitude", "Zone", "Population"}};
  for (const PlaceRecord& p : places) {
    rows.push_back({p.name, p.state, p.country, Degrees(p.latitude), Degrees(p.longitude), p.zone,
                    std::to_string(p.population)});
  }
  std::vector<std::size_t> widths(rows.front().size(), 0);
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
  }
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      // Numbers to the right, texts to the left.
      const bool number = c == 3 || c == 4 || c == 6;
      const std::string padding(widths[c] - Width(row[c]), ' ');
      if (c != 0) line += "  ";
      line += number ? padding + row[c] : row[c] + (c + 1 < row.size() ? padding : "");
    }
    out.append(line).append("\n");
  }
}

void AppendCsv(std::string& out, const std::vector<PlaceRecord>& places) {
  out += "name,state,country,latitude_deg,longitude_deg,zone,population\r\n";
  for (const PlaceRecord& p : places) {
    out.append(CsvField(p.name)).append(",").append(CsvField(p.state)).append(",");
    out.append(CsvField(p.country)).append(",").append(Degrees(p.latitude)).append(",");
    out.append(Degrees(p.longitude)).append(",").append(CsvField(p.zone)).append(",");
    out.append(std::to_string(p.population)).append("\r\n");
  }
}

void AppendJson(std::string& out, std::string_view query, const std::vector<PlaceRecord>& places) {
  JsonWriter json(out);
  json.beginObject();
  json.key("command").string("places");
  json.key("query").string(query);
  json.key("places").beginArray(true);
  for (const PlaceRecord& p : places) {
    json.beginObject();
    json.key("name").string(p.name);
    json.key("state").string(p.state);
    json.key("country").string(p.country);
    json.key("full_name").string(PlaceFullName(p));
    json.key("latitude_deg").numberText(Degrees(p.latitude));
    json.key("longitude_deg").numberText(Degrees(p.longitude));
    json.key("zone").string(p.zone);
    json.key("population").integer(p.population);
    json.endObject();
  }
  json.endArray();
  json.endObject();
}

}  // namespace

int RunPlacesCommand(const Context& context, std::span<const std::string_view> args) {
  // The name may come in several words (azelo places New York) or as --place.
  std::string query;
  OutputFormat format = OutputFormat::Text;
  std::vector<std::string_view> options;
  for (const std::string_view arg : args) {
    if (!options.empty() && (options.back() == "--format" || options.back() == "--place")) {
      options.push_back(arg);  // the option's value
    } else if (arg.size() > 1 && arg.starts_with('-')) {
      // An option, short ones too: -h is the help, any other is refused as the
      // other commands refuse it, never searched for as part of the name.
      options.push_back(arg);
    } else {
      if (!query.empty()) query += ' ';
      query += arg;
    }
  }
  OptionReader reader(options);
  while (const auto name = reader.next()) {
    if (*name == "--help") {
      context.out << kUsage;
      return kExitSuccess;
    }
    if (*name == "--format") {
      format = ParseOutputFormat(reader.value());
    } else if (*name == "--place") {
      query = std::string(reader.value());
    } else {
      reader.unknown();
    }
  }
  if (query.find_first_not_of(" \t,") == std::string::npos) {
    throw BadInput("azelo places needs a place name, such as azelo places Berlin", true);
  }

  const std::vector<PlaceRecord> places = LookUpPlaces(query);
  if (places.empty()) throw BadInput("no place matches '" + query + "'");

  std::string out;
  if (format == OutputFormat::Text) {
    AppendText(out, places);
  } else if (format == OutputFormat::Csv) {
    AppendCsv(out, places);
  } else {
    AppendJson(out, query, places);
  }
  context.out << out;
  return kExitSuccess;
}

}  // namespace azelo::cli
