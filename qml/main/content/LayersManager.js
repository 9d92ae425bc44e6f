.pragma library

// The stacking order of the main window's layers. Components take their `z` from these names so
// that the side bar, highlights, pop-ups, covers, the window blur and the border stack alike
// everywhere; the gaps between the numbers are deliberate.
var sidebarNavbarZ = 10;
var alertZ = 20;
var popupZ = 30;
var coverZ = 40;
var blurZ = 90;
var appBorderZ = 100;
