#include "calendar_control/kvCal.h"

#include "calendar_control/CalendarGrid.h"
#include "calendar_control/CalendarPicture.h"
#include "calendar_control/clsCalendar.h"
#include "core/common/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QLocale>

namespace Diarix {

namespace {
// Positions and sizes of the parts, in twips of the control.
constexpr QRect MonthChooser(0, 0, 1440, 315);
constexpr QRect YearChooser(1500, 0, 945, 315);
constexpr QPoint PictureOrigin(0, 360);
constexpr QSize ControlSize(2445, 315 + 45 + 1815);

// A reader names a combo box by the label that stands for it (the box's own name is the entry
// chosen); the design shows none, so the label stays hidden.
void nameForReaders(QComboBox *chooser, const QString &name)
{
    auto *label = new QLabel(name, chooser->parentWidget());
    label->setBuddy(chooser);
    label->hide();
}
} // namespace

class kvCalPrivate
{
public:
    explicit kvCalPrivate(kvCal *control)
        : cboMonth(new QComboBox(control))
        , cboYear(new QComboBox(control))
        , picCalendar(new CalendarPicture(control))
        , cCalendario(QDate::currentDate())
    { }

    /// Shows the month of \a date in the choosers and the days, with the day selected, drawn
    /// once: through the choosers' signals each would draw a day on the way, which a screen
    /// reader would hear before the day moved to.
    void show(QDate date)
    {
        {
            const QSignalBlocker yearQuiet(cboYear);
            const QSignalBlocker monthQuiet(cboMonth);
            cboYear->setCurrentIndex(date.year() - CalendarGrid::FirstYear);
            cboMonth->setCurrentIndex(date.month() - 1);
        }
        cCalendario.setShownYear(date.year());
        cCalendario.setShownMonth(date.month());
        cCalendario.SelectDay(date);
        cCalendario.DesenhaCalendario();
    }

    QComboBox *cboMonth;
    QComboBox *cboYear;
    CalendarPicture *picCalendar;
    clsCalendar cCalendario;
};

kvCal::kvCal(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<kvCalPrivate>(this))
{
    setObjectName(QStringLiteral("kvCal"));
    setFixedSize(Lumis::twipsToPixels(ControlSize));
    d->cboMonth->setObjectName(QStringLiteral("cboMonth"));
    d->cboMonth->setGeometry(Lumis::twipsToPixels(MonthChooser));
    d->cboYear->setObjectName(QStringLiteral("cboYear"));
    d->cboYear->setGeometry(Lumis::twipsToPixels(YearChooser));
    d->picCalendar->move(Lumis::twipsToPixels(PictureOrigin));
    nameForReaders(d->cboMonth, QStringLiteral("Mês"));
    nameForReaders(d->cboYear, QStringLiteral("Ano"));
    // A host that focuses the control focuses its days, as the keys work there.
    setFocusProxy(d->picCalendar);

    clsCalendar &calendar = d->cCalendario;
    connect(d->cboMonth, &QComboBox::currentIndexChanged, this, [&calendar](int index) {
        calendar.setShownMonth(index + 1);
        calendar.DesenhaCalendario();
    });
    connect(d->cboYear, &QComboBox::currentIndexChanged, this, [this, &calendar] {
        calendar.setShownYear(d->cboYear->currentText().toInt());
        calendar.DesenhaCalendario();
    });
    connect(d->picCalendar, &CalendarPicture::currentDayMoved, this,
            [this](QDate date) { d->show(date); });
    connect(&calendar, &clsCalendar::DateClicked, this,
            [this](Qt::MouseButton, QDate dtDateClicked, int) {
                Q_EMIT DataSelecionada(dtDateClicked);
            });

    calendar.CarregaAnos(d->cboYear);
    calendar.CarregaMeses(d->cboMonth);
    calendar.setPictureBox(d->picCalendar);
    calendar.SelectDay(QDate::currentDate());
    calendar.DesenhaCalendario();
}

kvCal::~kvCal() = default;

void kvCal::SetData(const QString &pData)
{
    const QDate date = CalendarGrid::dateFromText(pData, QLocale());
    if (date.isValid() && CalendarGrid::isShownYear(date.year()))
        d->show(date);
}

} // namespace Diarix
