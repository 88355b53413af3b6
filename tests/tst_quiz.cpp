#include "Unit1.h"
#include <QTest>
class TestQuiz : public QObject { Q_OBJECT
private slots:
  void start() { TForm1 f; QCOMPARE(f.game().pays[1], std::string("le Niger ?")); }
};
QTEST_MAIN(TestQuiz)
#include "tst_quiz.moc"
