#pragma once

#include "skinnedwindow.h"

#include <QList>

#include <memory>

class HandwritingPad;
class HandwritingRecognizer;
class QLabel;
class QPushButton;

// The handwriting pad "shouxie", opened from the character window's "手写" button: a character
// written on the paper, the ten likeliest characters beside it, renewed after every stroke. A
// click on one looks it up in the character window, as if typed into its 查字 box; when an entry
// is shown the pad hides itself and keeps its strokes. "撤销" takes back the last stroke, "清除"
// all of them.
class HandwritingWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    explicit HandwritingWindow(WindowRegistry &registry);
    ~HandwritingWindow() override;

    static constexpr int kCandidates = 10;

protected:
    void load() override;

private:
    void recognise();
    void choose(int index);

    HandwritingPad *m_pad = nullptr;
    QList<QPushButton *> m_candidates; // candidate0 … candidate9, likeliest first
    QPushButton *m_undo = nullptr;
    QPushButton *m_clear = nullptr;
    QLabel *m_status = nullptr;
    std::unique_ptr<HandwritingRecognizer> m_recognizer;
};
