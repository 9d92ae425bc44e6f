import QtQuick
import velquor

// The main window's answer to the RAM cleaner's request to show its tab. Loaded by its Loader in
// Main after the first frame; it reads the window's ids by name.
VQRamCleanerListener {
    onNeedNavigateToRamCleanerTab: {
        main.closeToasts();
        pagesLoader.navigate("views/PerformanceBoost/PerformanceBoost", "PerformanceBoost", { currentTabIndex: 1 });
        if (!RamOptimizer.optimizationRunning && RamOptimizer.isAvailable())
            RamOptimizer.manualOptimizeRam();
    }
}
