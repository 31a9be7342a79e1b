#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class BaseProductView;
class CUSBConnect;

// Which dialog class serves which model name. The one place where the main window
// names the dialog classes.
using DialogMaker = std::function<BaseProductView*(CUSBConnect* usb, const QString& model)>;

struct ModelDialogGroup {
    QStringList names;     // compared ignoring case
    QString className;     // the dialog class that serves them
    QString modelArgument; // fixed model-name argument; empty: the name looked up (or none)
    DialogMaker make;      // creates the dialog; empty: none

    bool available() const { return static_cast<bool>(make); }
};

const QVector<ModelDialogGroup>& modelDialogTable();

// The first group holding `model` (case ignored), or nullptr.
const ModelDialogGroup* findModelDialogGroup(const QString& model);

// The dialog for `model` on the open link, without parent; nullptr when no group
// serves the name or the group has no maker.
BaseProductView* createModelDialog(CUSBConnect* usb, const QString& model);

// Tests put their own dialog in place of every maker; an empty maker restores the table.
void setModelDialogOverride(DialogMaker maker);
