#pragma once

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "places/place_lookup.hpp"
#include "settings/settings.hpp"
#include "ui/platform/qt_prompter.hpp"

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace azelo {

// "Find Place": a search box and the cities it finds (name, state, country, position,
// zone and population), refreshed at each keystroke, with a line that says when a
// name finds nothing.
// Enter (or OK, or a double click) takes the selected city, the first one when none
// is selected, and hands the observer-position dialog's OK the box texts of its
// position and zone (ObserverBoxesForPosition): the same checks of the position,
// the same storing and the same save question. The zone, being the zone
// database's, is taken as it is, in -12..+14 h (Apia's +13 too); outside that the
// dialog says so in one message. A refused check keeps this dialog open. Escape or
// Cancel closes it and changes nothing.
//
// The zone's hours are its standard-time offset now (no daylight saving time), from
// the system's time-zone data through QTimeZone::standardTimeOffset; libgeonames
// names the zone only.
class FindPlaceDialog : public QDialog {
 public:
  // index: where the cities come from; settingsPath: where a changed position is
  // saved when the user agrees.
  FindPlaceDialog(QWidget* owner, Settings& settings, std::string settingsPath,
                  const PrompterFactory& prompters, const PlaceIndex& index);
  ~FindPlaceDialog() override;

  QLineEdit* searchBox() const { return search_; }
  QTreeWidget* matchList() const { return list_; }
  // The line under the list: "No place matches 'X'." when a name finds nothing.
  QLabel* statusLine() const { return status_; }
  const std::vector<PlaceRecord>& matches() const { return matches_; }

  // OK and Enter: take the selected (or first) match.
  void accept() override;

 private:
  void search();
  void sizeColumns();
  void take(int row);

  Settings& settings_;
  std::string settingsPath_;
  std::unique_ptr<Prompter> prompter_;  // owned by this dialog
  const PlaceIndex& index_;
  QLineEdit* search_;
  QTreeWidget* list_;
  QLabel* status_;
  std::vector<PlaceRecord> matches_;
  QFont measuredFont_;  // the font textWidths_ were measured in
  QHash<QString, int>
      textWidths_;  // each text the list showed, its width  // those the list shows, in its order
};

// Runs the dialog modally over owner, on the city list of libgeonames (read at the
// first opening, kept for the next).
void RunFindPlaceDialog(QWidget* owner, Settings& settings, const std::string& settingsPath,
                        const PrompterFactory& prompters);

}  // namespace azelo
