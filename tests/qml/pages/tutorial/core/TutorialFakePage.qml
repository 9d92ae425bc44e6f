import QtQuick

// A stand-in of the games library, the game page and the region selection: the items the
// tutorial frames carry their step names at known places, and the page emits ftueEvent as the
// real pages do. Any other page name carries no step.
Item {
    id: page

    property string pageName: ""
    property int appId: 0
    property string gameName: ""
    property string gameIcon: ""
    property string category: ""

    signal ftueEvent(var event)

    Item {
        objectName: page.pageName === "GamesLibrary" ? "step1" : ""
        x: 100
        y: 200
        width: 50
        height: 30
    }

    Item {
        objectName: page.pageName === "GamePage" ? "step2" : ""
        x: 3
        y: 0
        width: 20
        height: 20
    }

    Item {
        objectName: page.pageName === "RegionSelection" ? "step3" : ""
        x: 300
        y: 200
        width: 120
        height: 40
    }

    // Two server lists carry the fourth step's name; the first in the tree is hidden.
    Item {
        x: 700
        y: 100
        width: 200
        height: 300

        Item {
            objectName: page.pageName === "RegionSelection" ? "step4" : ""
            visible: false
            x: 10
            y: 10
            width: 100
            height: 50
        }
    }

    Item {
        objectName: page.pageName === "RegionSelection" ? "step4" : ""
        x: 700
        y: 500
        width: 100
        height: 50
    }

    Item {
        objectName: page.pageName === "GamePage" ? "step5" : ""
        x: 600
        y: 200
        width: 300
        height: 40
    }

    Item {
        objectName: page.pageName === "GamePage" ? "step6" : ""
        x: 400
        y: 600
        width: 120
        height: 40
    }
}
