#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets: the interesting argument blocks."""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))
CHOICES = ["0", "1", "-1", "2", "3", "65535", "65536", "lowest", "highest", "total",
           "total+1", "total-1", "period", "period+1", "period-1", "total-period",
           "total-period+1", "highest-1"]
METHODS = {"ema": 0, "lwma": 1, "smma": 2, "sma": 3, "4": 4, "-1": 5, "255": 6, "lowest": 7}


def arg(value):
    """A raw 32-bit value, or the name of a boundary choice."""
    if isinstance(value, str):
        k = CHOICES.index(value)
        return bytes([64 + (k - 64 % len(CHOICES)) % len(CHOICES)]) + bytes(4)
    return bytes([0]) + struct.pack("<i", value)


def block(method, period, stop, weight_sum, total, calculated, begin, flags=0, source=None,
          output=None):
    n = max(total if isinstance(total, int) else 0, 0)
    source = source or [100 + (i * 37 % 11) / 8 for i in range(n)]
    output = output or [-7.0] * n
    data = bytes([METHODS[method]])
    for v in (period, stop, weight_sum, total, calculated, begin):
        data += arg(v)
    data += bytes([flags])
    data += b"".join(struct.pack("<d", x) for x in source + output)
    return data


def write(folder, name, data):
    os.makedirs(os.path.join(here, "corpus", folder), exist_ok=True)
    with open(os.path.join(here, "corpus", folder, name), "wb") as f:
        f.write(data)


nan, inf = float("nan"), float("inf")
seeds = {
    "sma-worked": block("sma", 3, 0, 0, 8, 0, 2, source=[1, 2, 4, 8, 16, 32, 64, 128]),
    "stop-high-bits": block("ema", 3, 256, 0, 8, 0, 2),
    "stop-set": block("smma", 3, 1, 0, 8, 0, 2),
    "seeding-only": block("lwma", 3, 0, 0, 5, 0, "total-period"),
    "awkward-values": block("lwma", 2, 0, 0, 6, 0, 0, source=[-0.0, inf, nan, 5e-324, -inf, 1e300]),
    "continuation-at-total": block("ema", 4, 0, 0, 12, "total", 0),
    "continuation-past-total": block("sma", 4, 0, 0, 12, "total+1", 0),
    "continuation-lowest-sma": block("sma", 4, 0, 0, 12, "period+1", 0),
    "continuation-below-sma": block("sma", 4, 0, 0, 12, "period", 0),
    "continuation-lowest-lwma": block("lwma", 4, 0, 10, 12, "period", 0),
    "continuation-below-lwma": block("lwma", 4, 0, 10, 12, "period-1", 0),
    "continuation-one": block("smma", 4, 0, 0, 12, 1, 0),
    "continuation-negative": block("ema", 4, 0, 0, 12, "lowest", 0),
    "lwma-weight-sum-zero": block("lwma", 3, 0, 0, 12, 6, 0),
    "lwma-weight-sum-negative": block("lwma", 3, 0, -4, 12, 6, 0),
    "lwma-period-65536": block("lwma", "65536", 0, 0, 12, 0, 0),
    "begin-overflow": block("sma", 3, 0, 0, 12, 0, "highest"),
    "period-overflow": block("ema", "highest", 0, 0, 12, 0, 2),
    "begin-negative": block("smma", 3, 0, 0, 12, 0, "-1"),
    "seed-past-total": block("ema", 3, 0, 0, 12, 0, "total-period+1"),
    "period-zero": block("sma", "0", 0, 0, 12, 0, 0),
    "total-negative": block("sma", 1, 0, 0, -3, 0, 0),
    "null-output": block("sma", 3, 0, 0, 12, 0, 0, flags=1),
    "null-source-continuation": block("lwma", 3, 0, 6, 12, 6, 0, flags=2),
    "unknown-code": block("255", 3, 0, 9, 12, 0, 0),
    "negative-code": block("lowest", 3, 0, 9, 12, 0, 0),
    "long-vector-run": block("lwma", 5, 0, 0, 300, 0, 3),
    "long-simple-run": block("sma", 14, 0, 0, 300, 40, 0),
}
for name, data in seeds.items():
    write("indicator", name, data)


def decision(ra, rb, fa, fb, sa, sb):
    return struct.pack("<iidddd", ra, rb, fa, fb, sa, sb)


lo, hi = -2**31, 2**31 - 1
for name, args in {
    "up-equal-ranks": (0, 0, 1, 2, 2, 1), "down-equal-ranks": (0, 0, 2, 1, 1, 2),
    "b-leads": (5, 3, 1, 1, 2, 1), "extreme-ranks": (lo, hi, 1, 2, 2, 1),
    "signed-zeros": (0, 0, 1, 2, 0.0, -0.0), "infinities": (0, 0, -inf, 0, inf, 0),
    "nan": (0, 0, nan, 1, 2, 1), "unchanged": (0, 0, 1, 2, 1, 2),
}.items():
    write("expert", name, decision(*args))
