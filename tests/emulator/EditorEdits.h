#pragma once

// A device dialog's editors, changed one by one until a change writes to the device:
// one edit of whatever field a dialog offers, for tests that run every family.

#include <QComboBox>
#include <QCoreApplication>
#include <QSpinBox>
#include <QWidget>

#include <functional>

// `wrote` tells whether the device received a write since it was last asked (the dialog
// writes before the change handler returns). True once a change wrote.
inline bool editOneField(QWidget* dialog, const std::function<bool()>& wrote)
{
    wrote();
    for (QSpinBox* box : dialog->findChildren<QSpinBox*>()) {
        if (!box->isEnabled() || !box->isVisibleTo(dialog) || box->value() >= box->maximum())
            continue;
        box->setValue(box->value() + 1);
        QCoreApplication::processEvents();
        if (wrote())
            return true;
    }
    for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
        if (!box->isEnabled() || !box->isVisibleTo(dialog) || box->count() < 2)
            continue;
        box->setCurrentIndex((box->currentIndex() + 1) % box->count());
        QCoreApplication::processEvents();
        if (wrote())
            return true;
    }
    return false;
}
