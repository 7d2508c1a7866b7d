#pragma once

#include "skinnedwindow.h"

#include <QList>

class PictureBox;
class UserFiles;

// The launcher "main": the program's first window and its only one in the taskbar. It is a
// drawing of the main menu with invisible hot spots over the drawn items; pointing at an item
// lights it, clicking it opens the window behind it. Its load step plays the splash window and
// loads the word, character and idiom windows hidden, so they are ready before they are needed.
class LauncherWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    explicit LauncherWindow(WindowRegistry &registry);

    // Unloads the character, word and idiom windows and the launcher, then ends the program.
    void exitSequence();

protected:
    void load() override;
    void backgroundHovered() override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    PictureBox *addBox(QWidget *parent, const QString &name, const QRect &geometry,
                       bool pointingHand);
    void addKeptControls(UserFiles &files);
    void addMenuItem(const QString &hotSpotName, const QRect &hotSpot, const QString &litName,
                     const QRect &lit, bool litOnTop);

    PictureBox *m_menuPicture = nullptr;
    QList<PictureBox *> m_highlights;
};
