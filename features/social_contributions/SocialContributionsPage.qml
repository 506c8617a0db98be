import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.SocialContributions

// The social contributions ("/social-contributions"): the header with the type tabs, the web-only banner after
// a 404, the four key figures, the search and the status and year selects, then the table (cards on a phone) or
// the error card. The backend searches, filters, sorts and pages; the state holds every criterion and action.
ListPageScaffold {
    id: root

    // "?create=1": the wizard opens once after the first frame.
    property bool create: false
    readonly property alias pageState: scState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)

    objectName: "socialContributionsPage"

    SocialContributionsPageState {
        id: scState
        context: AppServices.pageContext
        openCreate: root.create
    }

    ContributionsHeader {
        width: parent ? parent.width : 0
        pageState: scState
        mobile: root.mobile
    }

    ZvBanner {
        objectName: "scWebOnlyBanner"
        visible: scState.webOnly
        width: parent ? parent.width : 0
        variant: ZvBannerVariant.Info
        icon: ZvIcons.solid(0xF0AC)
        title: SocialContributionVocabulary.webOnly()
        message: qsTr("Les cotisations sociales ne sont pas encore exposées par l'API mobile. Consultez, ajoutez et réglez-les sur ") + SocialContributionVocabulary.webHost() + "."
        action: Component {
            ZvButton {
                objectName: "scWebOnlyOpen"
                label: qsTr("Ouvrir sur le web")
                variant: ZvButtonVariant.Secondary
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0xF08E)
                onClicked: scState.openWeb()
            }
        }
    }

    ContributionKpis {
        width: parent ? parent.width : 0
        pageState: scState
    }

    ContributionFilters {
        width: parent ? parent.width : 0
        pageState: scState
        mobile: root.mobile
    }

    Loader {
        visible: !scState.hasError
        width: parent ? parent.width : 0
        height: visible ? implicitHeight : 0
        sourceComponent: root.mobile ? mobileList : table
    }
    Component {
        id: table
        ContributionsTable { pageState: scState }
    }
    Component {
        id: mobileList
        ScheduleMobileList {
            objectName: "scMobileList"
            padding: 0
            listState: scState
            revealKey: scState.revision
            pagedWithoutRows: true
            card: Component { MobileContributionCard { onTapped: scState.requestOpen(modelData.id) } }
            empty: Component { ContributionsEmptyState { pageState: scState } }
        }
    }

    ZvCard {
        objectName: "scError"
        visible: scState.hasError
        width: parent ? parent.width : 0
        OpsErrorState {
            width: parent.width
            message: scState.error
            onRetryRequested: scState.retry()
        }
    }
}
