#include "../display/display_scene.h"

using namespace Qt::StringLiterals;

class TestUiCardsBank : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placeholder() { }
};

ORVANTIS_TEST_MAIN(TestUiCardsBank)
#include "tst_ui_cards_bank.moc"
