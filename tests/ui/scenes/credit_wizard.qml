import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// The credit wizard's three steps side by side on cards: type and lender, amounts with the totals, the preview.
Rectangle {
    implicitHeight: 2300
    color: ZvTheme.pageBg

    Column {
        id: column
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 24
        Rectangle {
            width: parent.width
            height: childrenRect.height + 48
            radius: 16
            color: ZvTheme.surface
            CreditWizard {
                x: 24; y: 24
                width: parent.width - 48
                Component.onCompleted: { wizardState.creditType = "auto"; }
            }
        }
        Rectangle {
            width: parent.width
            height: childrenRect.height + 48
            radius: 16
            color: ZvTheme.surface
            CreditWizard {
                x: 24; y: 24
                width: parent.width - 48
                Component.onCompleted: {
                    wizardState.creditType = "professionnel";
                    wizardState.lender = "Belfius";
                    wizardState.next();
                    wizardState.borrowedText = "10 000";
                    wizardState.rateText = "3,5";
                    wizardState.insuranceText = "120";
                    wizardState.feesText = "150";
                }
            }
        }
        Rectangle {
            width: parent.width
            height: childrenRect.height + 48
            radius: 16
            color: ZvTheme.surface
            CreditWizard {
                x: 24; y: 24
                width: parent.width - 48
                Component.onCompleted: {
                    wizardState.creditType = "immobilier";
                    wizardState.lender = "BNP Paribas Fortis";
                    wizardState.next();
                    wizardState.borrowedText = "10 000";
                    wizardState.rateText = "3,5";
                    wizardState.countText = "36";
                    wizardState.feesText = "150";
                    wizardState.next();
                }
            }
        }
    }
}
