#pragma once

#include "calendar_control/diarix_export.h"

#include <QDate>
#include <QWidget>

#include <memory>

namespace Diarix {

class kvCalPrivate;

/// A month calendar: a month chooser, a year chooser (1995 to 2030) and the month's grid of days.
/// It starts on today's month with today selected. A left click on a day selects it and raises
/// DataSelecionada(); SetData() shows and selects a date without raising it. Its size is fixed.
/// Focusing the control focuses the grid, where the arrow keys move the selected day by a day or
/// a week and Page Up and Page Down by a month, into other months through the choosers, and
/// Enter chooses the selected day as a click on it does.
class DIARIX_EXPORT kvCal : public QWidget
{
    Q_OBJECT

public:
    explicit kvCal(QWidget *parent = nullptr);
    ~kvCal() override;

    /// Shows the month of the date written in \a pData (in the conventions of the default
    /// locale, or yyyy-MM-dd) with that day selected. Text that is no date, or a date before
    /// 1995 or after 2030, changes nothing.
    void SetData(const QString &pData);

Q_SIGNALS:
    /// The user clicked the day \a pData, or chose it with Enter.
    void DataSelecionada(QDate pData);

private:
    std::unique_ptr<kvCalPrivate> d;
};

} // namespace Diarix
