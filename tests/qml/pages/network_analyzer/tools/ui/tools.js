// Lookups and fixtures of the tools suites.

.pragma library
.import "../../../../support/lookups.js" as Lookups

// Tools keep some of their items in popups.
var findAll = Lookups.findAllInPopups;
var visibleOnes = Lookups.visibleOnes;

function one(item, name) {
    var found = findAll(item, name);
    return found.length > 0 ? found[0] : null;
}

// A Ping or TCPing result as the controller reports it: `rtts` one entry a probe (-1: no reply).
function pingResult(protocol, rtts, extra) {
    var samples = [];
    var received = 0, sum = 0, min = 0, max = 0;
    for (var i = 0; i < rtts.length; ++i) {
        var rtt = rtts[i];
        samples.push({ rtt: rtt, ttl: rtt >= 0 ? 64 : -1, timestamp: 1700000000000 + i * 1000 });
        if (rtt >= 0) {
            min = received === 0 ? rtt : Math.min(min, rtt);
            max = received === 0 ? rtt : Math.max(max, rtt);
            sum += rtt;
            ++received;
        }
    }
    var result = {
        sent: rtts.length,
        received: received,
        minRtt: min,
        maxRtt: max,
        avgRtt: received > 0 ? Math.floor(sum / received) : 0,
        jitter: 0,
        packetLossPerc: received === 0 ? 100 : 100 - Math.floor(received * 100 / rtts.length),
        serverIpAddress: "127.0.0.1",
        protocol: protocol,
        samples: samples
    };
    if (protocol === 0)
        result.pingSize = 32;
    for (var key in extra)
        result[key] = extra[key];
    return result;
}

function lines(text) {
    return String(text).split("\n");
}
