#pragma once
// The document of the framework's single-document model. The database and
// the image are program-wide; the frame keeps name, title and modified flag.
#include <QObject>

class QDataStream;

class CZelEditorDoc : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // Files are read and written by the frame's commands, never through here.
    void serialize(QDataStream&) {}
};
