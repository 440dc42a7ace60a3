#include "calendar_control/kvCal.h"

#include "calendar_control/CalendarGrid.h"
#include "calendar_control/CalendarPicture.h"
#include "calendar_control/clsCalendar.h"
#include "core/common/Twips.h"

#include <QComboBox>
#include <QLocale>

namespace Diarix {

namespace {
// Positions and sizes of the parts, in twips of the control.
constexpr QRect MonthChooser(0, 0, 1440, 315);
constexpr QRect YearChooser(1500, 0, 945, 315);
constexpr QPoint PictureOrigin(0, 360);
constexpr QSize ControlSize(2445, 315 + 45 + 1815);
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

    clsCalendar &calendar = d->cCalendario;
    connect(d->cboMonth, &QComboBox::currentIndexChanged, this, [&calendar](int index) {
        calendar.setShownMonth(index + 1);
        calendar.DesenhaCalendario();
    });
    connect(d->cboYear, &QComboBox::currentIndexChanged, this, [this, &calendar] {
        calendar.setShownYear(d->cboYear->currentText().toInt());
        calendar.DesenhaCalendario();
    });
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
    if (!date.isValid() || !CalendarGrid::isShownYear(date.year()))
        return;
    d->cboYear->setCurrentIndex(date.year() - CalendarGrid::FirstYear);
    d->cboMonth->setCurrentIndex(date.month() - 1);
    d->cCalendario.SelectDay(date);
    d->cCalendario.DesenhaCalendario();
}

} // namespace Diarix
