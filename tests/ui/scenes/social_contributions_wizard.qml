import QtQuick
import Orvantis.Ui
import Orvantis.SocialContributions

// The creation wizard against the stand-in, on a card as its modal holds it; "--set step=2" (3, 4) walks it to that
// step with a type and a total of 1234,50 over 4 instalments.
Rectangle {
    property int step: 1

    implicitHeight: 1000
    color: ZvTheme.pageBg

    Rectangle {
        x: 24
        y: 24
        width: Math.min(parent.width - 48, 640)
        height: wizard.implicitHeight + 48
        radius: 16
        color: ZvTheme.surface
        CreationWizard {
            id: wizard
            x: 24; y: 24
            width: parent.width - 48
        }
    }
    onStepChanged: {
        const state = wizard.wizardState;
        state.chooseType("provisional");
        state.totalText = "1234,50";
        while (state.step < step)
            state.next();
    }
}
