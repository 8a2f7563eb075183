#pragma once
// An empty document object. The database and the image are program-wide;
// the frame keeps the file name, the title and the modified flag.
#include <QObject>

class QDataStream;

class CZelEditorDoc : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // Files are read and written by the frame's commands, never through here.
    void serialize(QDataStream&) {}
};
