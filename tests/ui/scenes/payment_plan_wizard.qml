import QtQuick
import Orvantis.Ui
import Orvantis.PaymentPlans

// The payment plan wizard's three steps side by side on cards: kind and counterparty, amounts with the
// instalment, interest with the totals and the preview.
Rectangle {
    implicitHeight: 2300
    color: ZvTheme.pageBg

    Column {
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 24
        Rectangle {
            width: parent.width
            height: childrenRect.height + 48
            radius: 16
            color: ZvTheme.surface
            PaymentPlanWizard {
                x: 24; y: 24
                width: parent.width - 48
                Component.onCompleted: { wizardState.kind = "supplier"; }
            }
        }
        Rectangle {
            width: parent.width
            height: childrenRect.height + 48
            radius: 16
            color: ZvTheme.surface
            PaymentPlanWizard {
                x: 24; y: 24
                width: parent.width - 48
                Component.onCompleted: {
                    wizardState.kind = "customer";
                    wizardState.next();
                    wizardState.desiredText = "100";
                }
            }
        }
        Rectangle {
            width: parent.width
            height: childrenRect.height + 48
            radius: 16
            color: ZvTheme.surface
            PaymentPlanWizard {
                x: 24; y: 24
                width: parent.width - 48
                Component.onCompleted: {
                    wizardState.kind = "supplier";
                    wizardState.next();
                    wizardState.totalText = "1200";
                    wizardState.countText = "30";
                    wizardState.rateText = "5";
                    wizardState.next();
                }
            }
        }
    }
}
