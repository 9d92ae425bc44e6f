// Lookups and records of the scanner suites.

.pragma library
.import "../../../../support/lookups.js" as Lookups

var findAll = Lookups.findAll;
var texts = Lookups.texts;

// A stored speed-test report as the scanner keeps it.
function entry(i, fields) {
    var record = {
        timestamp: 1700000000 + i * 3600,
        isp: "Provider " + i,
        city: "City " + i,
        country: "Country " + i,
        ip: "198.51.100." + i,
        networkInterface: { name: "eth" + i, device: "Wired adapter " + i },
        duration: 5000,
        result: {
            serverName: "Loopback", serverCountry: "Nowhere", serverDistance: 1,
            downloadSpeed: 100 + i, downloadVolume: 12.5, downloadSamples: [],
            uploadSpeed: 20 + i, uploadVolume: 3.25, uploadSamples: [],
            bufferbloat: { noloadRtt: 10, downloadRtt: 20 + i, uploadRtt: 30, noloadJitter: 1,
                           downloadJitter: 2, uploadJitter: 3, grade: "A" }
        }
    };
    for (var key in fields || {})
        record[key] = fields[key];
    return record;
}

function history(count) {
    var list = [];
    for (var i = 0; i < count; ++i)
        list.push(entry(i));
    return list;
}
