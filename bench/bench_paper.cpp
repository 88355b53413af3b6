// SPDX-License-Identifier: GPL-3.0-or-later
// The whole continent's answer key as a PDF, from the map's finest drawing to the file's
// bytes: the time of one page and its size (at most 1 s and 2 MB):
//   QT_QPA_PLATFORM=offscreen bench_paper [-callgrind] [function]
#include "maps.h"
#include "paper.h"

#include <QApplication>
#include <QTest>

class BenchPaper : public QObject {
    Q_OBJECT
private slots:
    void wholeContinent_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("size");
        QTest::newRow("1993 A4") << int(quiz::Edition::Africa1993) << int(QPageSize::A4);
        QTest::newRow("today Letter") << int(quiz::Edition::Today) << int(QPageSize::Letter);
    }
    void wholeContinent()
    {
        QFETCH(int, edition);
        QFETCH(int, size);
        paper::Page page;
        page.sheet = paper::Sheet::Key;
        page.edition = quiz::Edition(edition);
        page.size = QPageSize::PageSizeId(size);
        page.map = maps::pictures(page.edition);
        QByteArray pdf;
        QBENCHMARK {
            pdf = paper::pdf(page);
        }
        qInfo("%s: %lld bytes", QTest::currentDataTag(), qlonglong(pdf.size()));
        QVERIFY(pdf.size() < 2 * 1024 * 1024);
    }
};

QTEST_MAIN(BenchPaper)
#include "bench_paper.moc"
