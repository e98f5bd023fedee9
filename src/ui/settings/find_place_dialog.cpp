#include "ui/settings/find_place_dialog.hpp"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTimeZone>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "places_geonames/geonames_place_index.hpp"
#include "settings/observer_position.hpp"
#include "settings/place_position.hpp"
#include "ui/platform/qt_text.hpp"

namespace azelo {

namespace {

// The list shows this many matches at most: enough for any name a user types,
// few enough that a one-letter query still fills it at once.
constexpr std::size_t kListLimit = 100;

// The zones a place found by name may bring: every zone in use lies in -12..+14 h.
// (A zone typed into the observer dialog keeps that dialog's narrower range.)
constexpr double kLowestZone = -12, kHighestZone = 14;

enum Column { kName, kState, kCountry, kPosition, kZone, kPopulation, kColumns };

// "69°39' N" as the position boxes will hold it (rounded to the minute).
QString DegreesMinutes(double value, char positive, char negative) {
  const long long totalMinutes = std::llround(std::fabs(value) * 60);
  return QStringLiteral("%1°%2' %3")
      .arg(totalMinutes / 60)
      .arg(totalMinutes % 60, 2, 10, QLatin1Char('0'))
      .arg(QLatin1Char(value < 0 ? negative : positive));
}

}  // namespace

FindPlaceDialog::FindPlaceDialog(QWidget* owner, Settings& settings, std::string settingsPath,
                                 const PrompterFactory& prompters, const PlaceIndex& index)
    : QDialog(owner),
      settings_(settings),
      settingsPath_(std::move(settingsPath)),
      prompter_(prompters(this)),
      index_(index),
      search_(new QLineEdit(this)),
      list_(new QTreeWidget(this)),
      status_(new QLabel(this)) {
  setWindowTitle(QStringLiteral("Find Place"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(QStringLiteral("&City (a state or country may follow a comma):"), this);
  label->setBuddy(search_);
  layout->addWidget(label);
  search_->setPlaceholderText(QStringLiteral("Tromso, Portland, Maine, ..."));
  search_->setClearButtonEnabled(true);
  layout->addWidget(search_);

  list_->setColumnCount(kColumns);
  list_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("State"),
                          QStringLiteral("Country"), QStringLiteral("Position"),
                          QStringLiteral("Zone"), QStringLiteral("Population")});
  list_->headerItem()->setTextAlignment(kPopulation, Qt::AlignRight | Qt::AlignVCenter);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(QHeaderView::Interactive);
  layout->addWidget(list_);
  // Said in the dialog, not with an empty list alone.
  status_->setVisible(false);
  layout->addWidget(status_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &FindPlaceDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &FindPlaceDialog::reject);

  connect(search_, &QLineEdit::textChanged, this, [this] { search(); });
  // A double click takes its row. (Enter on the list reaches the default button.)
  connect(list_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { take(list_->indexOfTopLevelItem(item)); });

  // Room for the columns, within the screen (leaving some for the window's frame):
  // on a small one the name, state and country give up the room.
  const QRect screen = this->screen()->availableGeometry();
  resize(std::min(920, screen.width() - 32), std::min(420, screen.height() - 48));
  search_->setFocus();
}

FindPlaceDialog::~FindPlaceDialog() = default;

void FindPlaceDialog::search() {
  const QString text = search_->text();
  const QByteArray query = text.toUtf8();
  matches_ = index_.find(std::string_view(query.constData(), query.size()), kListLimit);

  list_->setUpdatesEnabled(false);
  list_->clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(matches_.size()));
  const QLocale locale;
  for (const PlaceRecord& p : matches_) {
    auto* item = new QTreeWidgetItem(
        {ToQString(p.name), ToQString(p.state), ToQString(p.country),
         DegreesMinutes(p.latitude, 'N', 'S') + QStringLiteral("  ") +
             DegreesMinutes(p.longitude, 'E', 'W'),
         ToQString(p.zone),
         p.population > 0 ? locale.toString(static_cast<qulonglong>(p.population)) : QString()});
    item->setTextAlignment(kPopulation, Qt::AlignRight | Qt::AlignVCenter);
    items.append(item);
  }
  list_->addTopLevelItems(items);
  sizeColumns();
  list_->setUpdatesEnabled(true);

  const bool none = matches_.empty() && !text.trimmed().isEmpty();
  if (none) {
    status_->setText(QStringLiteral("No place matches '%1'.").arg(text));
  }
  status_->setVisible(none);
}

void FindPlaceDialog::sizeColumns() {
  // Each column as wide as its widest text, measured once for this search; when
  // they do not all fit, the name, state and country give up the room, the widest
  // first, rather than the position, zone and population.
  const QFontMetrics metrics = list_->fontMetrics();
  const QFontMetrics headerMetrics = list_->header()->fontMetrics();
  const int padding = metrics.horizontalAdvance(QLatin1Char('M')) * 2;
  int widths[kColumns];
  for (int c = 0; c < kColumns; ++c) {
    widths[c] = headerMetrics.horizontalAdvance(list_->headerItem()->text(c)) + padding;
  }
  // A text's width is kept: the same states, countries and zones come back at every
  // keystroke, and measuring is most of the cost of a search.
  if (measuredFont_ != list_->font()) {
    measuredFont_ = list_->font();
    textWidths_.clear();
  }
  for (int row = 0; row < list_->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = list_->topLevelItem(row);
    for (int c = 0; c < kColumns; ++c) {
      const QString text = item->text(c);
      auto known = textWidths_.constFind(text);
      if (known == textWidths_.constEnd()) {
        known = textWidths_.insert(text, metrics.horizontalAdvance(text));
      }
      widths[c] = std::max(widths[c], *known + padding);
    }
  }
  const int room = list_->viewport()->width();
  int total = 0;
  for (const int w : widths) total += w;
  const int narrowest = metrics.horizontalAdvance(QLatin1Char('M')) * 6;
  while (total > room) {
    // The widest of the three comes down to the next widest (or as far as needed).
    int* widest = std::max_element(widths, widths + kPosition);
    int next = narrowest;
    for (int c = kName; c < kPosition; ++c) {
      if (&widths[c] != widest) next = std::max(next, widths[c]);
    }
    const int to = std::max({next, narrowest, *widest - (total - room)});
    if (to >= *widest) {
      if (next <= narrowest) break;  // all three at their narrowest
      --next;                        // two of the same width: one gives a pixel
      *widest = next;
      --total;
      continue;
    }
    total -= *widest - to;
    *widest = to;
  }
  for (int c = 0; c < kColumns; ++c) list_->header()->resizeSection(c, widths[c]);
}

void FindPlaceDialog::accept() {
  const QList<QTreeWidgetItem*> selected = list_->selectedItems();
  take(selected.isEmpty() ? 0 : list_->indexOfTopLevelItem(selected.front()));
}

void FindPlaceDialog::take(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= matches_.size()) return;
  const PlaceRecord& place = matches_[static_cast<std::size_t>(row)];

  const QTimeZone zone(QByteArray::fromStdString(place.zone));
  if (!zone.isValid()) {
    prompter_->ask({"The time zone " + place.zone + " of " + PlaceFullName(place) +
                        " is not known on this system.",
                    "Find Place", Buttons::Ok, Icon::Exclamation});
    return;
  }
  const double hours = zone.standardTimeOffset(QDateTime::currentDateTimeUtc()) / 3600.0;
  if (hours < kLowestZone || hours > kHighestZone) {
    prompter_->ask({"The time zone " + place.zone + " of " + PlaceFullName(place) +
                        " is outside the zones the program takes (UTC-12 to UTC+14).",
                    "Find Place", Buttons::Ok, Icon::Exclamation});
    return;
  }
  const ObserverBoxes boxes = ObserverBoxesForPosition(place.latitude, place.longitude, hours);

  // As the observer dialog: this one ends before the save question, yet owns it.
  bool ended = false;
  const auto endDialog = [this, &ended] {
    ended = true;
    done(QDialog::Accepted);
  };
  const DialogOutcome outcome =
      AcceptFoundPlace(settings_, boxes, place.zone, *prompter_, endDialog, settingsPath_);
  if (outcome == DialogOutcome::Close && !ended) done(QDialog::Accepted);
}

void RunFindPlaceDialog(QWidget* owner, Settings& settings, const std::string& settingsPath,
                        const PrompterFactory& prompters) {
  const PlaceIndex* index = nullptr;
  try {
    index = &SharedGeonamesPlaceIndex();
  } catch (const std::runtime_error& e) {
    prompters(owner)->ask({e.what(), "Find Place", Buttons::Ok, Icon::Exclamation});
    return;
  }
  FindPlaceDialog dialog(owner, settings, settingsPath, prompters, *index);
  dialog.exec();
}

}  // namespace azelo
