#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "places/place_lookup.hpp"
#include "settings/settings.hpp"
#include "ui/platform/qt_prompter.hpp"

class QLineEdit;
class QTreeWidget;

namespace azelo {

// "Find Place": a search box and the cities it finds, refreshed at each keystroke.
// Enter (or OK, or a double click) takes the selected city, the first one when none
// is selected, and hands the observer-position dialog's OK the box texts of its
// position and zone (ObserverBoxesForPosition): the same checks, the same storing
// and the same save question. A refused check keeps this dialog open. Escape or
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
  const std::vector<PlaceRecord>& matches() const { return matches_; }

  // OK and Enter: take the selected (or first) match.
  void accept() override;

 private:
  void search();
  void take(int row);

  Settings& settings_;
  std::string settingsPath_;
  std::unique_ptr<Prompter> prompter_;  // owned by this dialog
  const PlaceIndex& index_;
  QLineEdit* search_;
  QTreeWidget* list_;
  std::vector<PlaceRecord> matches_;  // those the list shows, in its order
};

// Runs the dialog modally over owner, on the city list of libgeonames (read at the
// first opening, kept for the next).
void RunFindPlaceDialog(QWidget* owner, Settings& settings, const std::string& settingsPath,
                        const PrompterFactory& prompters);

}  // namespace azelo
