#pragma once

#include "keptfile.h"

#include <QObject>

// The reader's settings, kept in settings.json in the user's config folder:
//
//   {"format": "yanlan-settings", "version": 1, "selectionLookUp": false, "entryTextSize": 12}
//
// selectionLookUp: look up what is selected or copied in other programs (off at first).
// entryTextSize: the point size of the explanations, 0 for the windows' own.
class UserSettings : public QObject
{
    Q_OBJECT
public:
    static constexpr qreal kSmallestText = 8;
    static constexpr qreal kLargestText = 28;

    explicit UserSettings(const QString &path, QObject *parent = nullptr);

    bool selectionLookUp() const { return m_selectionLookUp; }
    void setSelectionLookUp(bool on);
    qreal entryTextSize() const { return m_entryTextSize; }
    // Kept between kSmallestText and kLargestText; 0 goes back to the windows' own.
    void setEntryTextSize(qreal points);

    QStringList takeNotices() { return m_file.takeNotices(); }

Q_SIGNALS:
    void selectionLookUpChanged(bool on);
    void entryTextSizeChanged(qreal points);

private:
    void write();

    KeptFile m_file;
    bool m_selectionLookUp = false;
    qreal m_entryTextSize = 0;
};
