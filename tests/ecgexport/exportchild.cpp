// Exports one record again and again until it is killed:
//   exportchild <record> <export folder> <formats>
// The killed-export test starts it and kills it while it writes.
#include "exporttest.h"
#include "stdexport.h"
#include "uxecgfile.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const QString record = QFile::decodeName(argv[1]);
    UxEcgFile file;
    if (file.open(QFile::encodeName(record).constData()) != 1)
        return 3;
    file.readAll();
    const QString time = QString::fromUtf8(file.fileInfo().recordTime);
    for (;;) {
        StdExport e;
        e.setEcgFile(&file);
        if (!e.setExportArg(time, QStringLiteral("P"),
                            exportInfoText(QFile::decodeName(argv[2]), QString::fromUtf8(argv[3]),
                                           QJsonArray{ nameModeItem(1, QString()) }))
            || !e.setDiagnoseArg(QString()))
            return 4;
        e.setEcgPath(record);
        if (!e.exec())
            return 5;
        std::printf("exported\n");
        std::fflush(stdout);
    }
}
