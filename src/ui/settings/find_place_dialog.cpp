#include "ui/settings/find_place_dialog.hpp"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
constexpr std::size_t kListLimit = 200;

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
      list_(new QTreeWidget(this)) {
  setWindowTitle(QStringLiteral("Find Place"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(QStringLiteral("&City (a state or country may follow a comma):"), this);
  label->setBuddy(search_);
  layout->addWidget(label);
  search_->setPlaceholderText(QStringLiteral("Tromso, Portland, Maine, ..."));
  search_->setClearButtonEnabled(true);
  layout->addWidget(search_);

  list_->setColumnCount(5);
  list_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("State"),
                          QStringLiteral("Country"), QStringLiteral("Position"),
                          QStringLiteral("Zone")});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->header()->setStretchLastSection(true);
  layout->addWidget(list_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &FindPlaceDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &FindPlaceDialog::reject);

  connect(search_, &QLineEdit::textChanged, this, [this] { search(); });
  // A double click takes its row. (Enter on the list reaches the default button.)
  connect(list_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { take(list_->indexOfTopLevelItem(item)); });

  resize(720, 400);
  search_->setFocus();
}

FindPlaceDialog::~FindPlaceDialog() = default;

void FindPlaceDialog::search() {
  const QByteArray query = search_->text().toUtf8();
  matches_ = index_.find(std::string_view(query.constData(), query.size()));
  if (matches_.size() > kListLimit) matches_.resize(kListLimit);

  list_->setUpdatesEnabled(false);
  list_->clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(matches_.size()));
  for (const PlaceRecord& p : matches_) {
    items.append(new QTreeWidgetItem({ToQString(p.name), ToQString(p.state), ToQString(p.country),
                                      DegreesMinutes(p.latitude, 'N', 'S') + QStringLiteral("  ") +
                                          DegreesMinutes(p.longitude, 'E', 'W'),
                                      ToQString(p.zone)}));
  }
  list_->addTopLevelItems(items);
  // Long names are cut rather than pushing the position and zone out of sight.
  const int widest = list_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 14;
  for (int c = 0; c < 4; ++c) {
    list_->resizeColumnToContents(c);
    if (c < 3) list_->setColumnWidth(c, std::min(list_->columnWidth(c), widest));
  }
  list_->setUpdatesEnabled(true);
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
