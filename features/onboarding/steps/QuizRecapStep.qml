import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The last step: the summary of the answers, the terms box and the submission that creates the
// account and the shop. A press without the terms ticked draws the box red for 2 s and sends
// nothing; a failed submission shows its message, with a way to finish on the web once the
// account exists. finished() tells the screen the shop is ready.
Column {
    id: step

    property QtObject controller
    property bool highlight: false
    readonly property var answers: controller ? controller.data : null
    readonly property real windowHeight: Window.height > 0 ? Window.height : 800

    signal finished()

    function present(text) {
        return text !== null && text !== undefined && String(text).trim().length > 0;
    }
    function orDash(...values) {
        for (const value of values) {
            if (step.present(value))
                return String(value);
        }
        return "-";
    }
    function headOffice() {
        return [step.answers.companyStreet, step.answers.companyPostalCode, step.answers.companyCity].filter(part => step.present(part)).join(", ");
    }
    function companyRows() {
        return [
            [QuizStrings.recapName, step.answers.companyName],
            [QuizStrings.recapForm, step.orDash(step.answers.legalFormLabel, step.answers.legalFormCode)],
            [QuizStrings.recapVat, step.answers.vatNumber.length > 0 ? step.answers.vatNumber : QuizStrings.recapNotSubject]
        ];
    }
    function addressRows() {
        const rows = [[QuizStrings.recapHq, step.headOffice()]];
        if (step.answers.hasEstablishment && step.answers.establishmentTitle.length > 0) {
            const street = step.answers.establishmentSameAddress ? step.answers.companyStreet : step.answers.establishmentStreet;
            rows.push([QuizStrings.recapEst, step.answers.establishmentTitle + " · " + street]);
        }
        return rows;
    }
    function financialRows() {
        const rows = [];
        if (step.present(step.answers.detectedBankName))
            rows.push([QuizStrings.recapBank, step.answers.detectedBankName]);
        if (step.present(step.answers.regimeLabel))
            rows.push([QuizStrings.recapRegime, step.answers.regimeLabel]);
        if (step.answers.peppolWanted)
            rows.push([QuizStrings.recapPeppol, "✓ " + QuizStrings.peppolToggle]);
        return rows;
    }
    readonly property string accountantName: {
        if (!answers)
            return "";
        if (answers.fiduciaryMode === FiduciaryMode.NewOne)
            return answers.newFiduciaryName;
        if (answers.fiduciaryMode === FiduciaryMode.Existing && answers.fiduciaryId !== null && answers.fiduciaryId !== undefined)
            return answers.fiduciaryName || "";
        return "";
    }
    readonly property bool showAccountant: answers && (answers.fiduciaryMode === FiduciaryMode.NewOne
        || (answers.fiduciaryMode === FiduciaryMode.Existing && answers.fiduciaryId !== null && answers.fiduciaryId !== undefined))

    function submit() {
        if (!step.answers.termsAccepted) {
            step.highlight = true;
            highlightTimer.restart();
            return;
        }
        step.controller.submit();
    }

    spacing: 14

    Timer {
        id: highlightTimer
        interval: 2000
        onTriggered: step.highlight = false
    }
    Connections {
        target: step.controller
        function onSubmitted(ok) {
            if (ok) {
                ZvToasts.show(qsTr("Votre espace Orvantis est prêt."), ZvToasts.Success);
                step.finished();
            } else {
                const message = step.controller.submitError.length > 0 ? step.controller.submitError : AuthStrings.formError;
                ZvToasts.show(message, ZvToasts.Error, { duration: 6000 });
            }
        }
    }
    AuthTermsDialog {
        id: terms
        objectName: "recapTerms"
        green: true
        onAnswered: (accepted) => {
            if (accepted)
                step.controller.update({ termsAccepted: true });
        }
    }

    Column {
        width: parent.width
        spacing: 4
        ZvLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "🎉"
            textStyle: QuizLooks.qText(40)
        }
        ZvLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: QuizStrings.recapTitle
            textStyle: QuizLooks.qText(24, { weight: 700 })
        }
        ZvLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: QuizStrings.recapSub
            textStyle: QuizLooks.qText(13.5, { color: QuizLooks.white(0.5) })
        }
    }
    Flickable {
        id: summary
        objectName: "recapSummary"
        width: parent.width
        contentWidth: width
        height: Math.min(sections.implicitHeight, Math.max(300, Math.min(500, step.windowHeight / 2)))
        contentHeight: sections.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sections
            width: summary.width
            spacing: 10
            QuizRecapSection {
                objectName: "recapCompany"
                width: parent.width
                icon: "fa-regular fa-building"
                title: QuizStrings.waitlistCompany
                entries: step.companyRows()
            }
            QuizRecapSection {
                objectName: "recapAddress"
                width: parent.width
                icon: "fa-solid fa-location-dot"
                title: QuizStrings.labelEstAddress
                entries: step.addressRows()
            }
            QuizRecapSection {
                objectName: "recapActivity"
                width: parent.width
                icon: "fa-solid fa-briefcase"
                title: QuizStrings.recapActivity
                entries: [
                    [QuizStrings.recapSector, step.orDash(step.answers.subSectorName, step.answers.sectorName)],
                    [QuizStrings.recapTeam, step.orDash(step.answers.teamSizeLabel)]
                ]
                Column {
                    width: parent.width
                    spacing: 8
                    Flow {
                        visible: step.answers.tagNames.length > 0
                        width: parent.width
                        spacing: 4
                        Repeater {
                            model: step.answers.tagNames
                            delegate: QuizChip {
                                required property string modelData
                                text: modelData
                            }
                        }
                    }
                    Rectangle {
                        objectName: "recapAccountant"
                        visible: step.showAccountant
                        width: parent.width
                        height: visible ? 34 : 0
                        radius: 10
                        color: Qt.rgba(0.486, 0.227, 0.929, 0.10)
                        Row {
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: "fa-regular fa-building"; size: 12; color: "#A78BFA" }
                            ZvLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                text: QuizStrings.recapFiduciary + step.accountantName
                                textStyle: QuizLooks.qText(12.5, { color: QuizLooks.white(0.75) })
                            }
                        }
                    }
                }
            }
            QuizRecapSection {
                objectName: "recapFinancial"
                visible: step.financialRows().length > 0
                width: parent.width
                icon: "fa-solid fa-building-columns"
                title: QuizStrings.recapFinancial
                entries: step.financialRows()
            }
        }
    }
    AuthCheckbox {
        objectName: "recapTermsBox"
        width: parent.width
        boxSize: 16
        accent: "#10B981"
        value: step.answers.termsAccepted
        error: step.highlight
        labelComponent: Text {
            width: step.width - 28
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            font.family: "Inter"
            font.pixelSize: 13
            color: QuizLooks.white(0.7)
            linkColor: "#A78BFA"
            text: "<b>" + QuizStrings.recapCgvPrefix + "</b>" + QuizStrings.recapCgvMid + "<a href=\"cgv\"><u>" + AuthStrings.cgvLink + "</u></a>"
                + QuizStrings.recapCgvSuffix
            onLinkActivated: terms.open()
            HoverHandler { cursorShape: parent.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor }
        }
        onToggled: (value) => step.controller.update({ termsAccepted: value })
    }
    QuizNextButton {
        objectName: "recapSubmit"
        width: parent.width
        spaceAbove: 4
        label: QuizStrings.btnSubmit
        icon: "fa-solid fa-check"
        iconFirst: true
        gradient: ZvGradients.linear(["#10B981", "#059669"])
        loading: step.controller.submitting
        onClicked: step.submit()
    }
    Column {
        visible: step.controller.submitError.length > 0
        width: parent.width
        spacing: 8
        ZvLabel {
            objectName: "recapError"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: step.controller.submitError
            textStyle: QuizLooks.qText(13, { color: "#F87171" })
        }
        QuizNextButton {
            objectName: "recapFinishOnWeb"
            visible: step.controller.userRegistered || !AppServices.session
            anchors.horizontalCenter: parent.horizontalCenter
            compact: true
            spaceAbove: 0
            label: AuthStrings.finishOnWeb
            icon: "open_in_new"
            gradient: ZvGradients.linear([QuizLooks.white(0.1), QuizLooks.white(0.1)])
            onClicked: AuthWeb.openWebPath(AppServices.pageContext, "/registration/quiz")
        }
    }
    QuizBackButton {
        width: parent.width
        label: QuizStrings.btnModify
        onClicked: step.controller.goBack()
    }
}
