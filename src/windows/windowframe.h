#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// What every window shares: its size and background picture, and the close button in its
// top-right corner. The close button is two controls: a transparent hot spot that lights the
// button when the pointer moves over it, and the close image, the lit button itself. Which of the
// two lies on top decides which one takes the click, and the windows differ in what closes them:
//
//   zi:    hot spot on top; a click on it hides the window (it keeps its entry)
//   Form2: close image on top; its click unloads the window, and so does a click on the hot
//          spot under it while it is not lit
//   fulu:  hot spot on top; any mouse button going down on it unloads the window
struct WindowFrame {
    enum class Trigger {
        None,         // does not close the window
        Click,        // a click with the left button
        Press,        // any mouse button going down
        ClickOrPress, // either
    };
    enum class CloseAction { Hide, Unload, Program };

    QString name;
    QString caption;
    QSize size;
    QString background; // resource path of the SVG picture; empty when a child draws it
    bool inTaskbar = false;

    bool hasCloseButton = false;
    QString hotSpotName;
    QRect hotSpot;
    QString closeImageName;
    QRect closeImage;
    bool closeImageOnTop = false;
    bool closeImageAtStart = false;
    Trigger hotSpotTrigger = Trigger::Click;
    Trigger closeImageTrigger = Trigger::None;
    bool backgroundDoubleClickCloses = false;
    CloseAction closeAction = CloseAction::Unload;

    // The frame of the window with this name; a plain unloading window of 695 x 504 with a close
    // button for a name this program does not have.
    static WindowFrame of(const QString &name);
};
