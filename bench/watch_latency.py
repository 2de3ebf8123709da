#!/usr/bin/python3
"""Time from a card's mount to its verified config file, by camtune-cli watch.

Run by hand as root (not a test):  bench/watch_latency.py [CLI] [RUNS]
CLI defaults to build/native/cli/camtune-cli of this checkout.

In a private mount namespace, an ext4 image on a loop device made to read as
removable is mounted RUNS times while `camtune-cli watch` runs; each time the
clock runs from the mount call's return to watch's "Verified" line. The
baseline, alternated with it on the same mount, is the bare write of the same
bytes the way the writer does it (temporary file, fsync, rename, folder fsync,
read back). Prints both medians and their difference: what watch adds beyond
the medium's own write time (target: at most 100 ms).
"""
import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    cli = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else \
        os.path.join(REPO, "build/native/cli/camtune-cli")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    if os.geteuid() != 0:
        sys.exit("watch_latency: needs root (loop devices, mounts)")
    if not os.environ.get("CAMTUNE_PRIVATE_MOUNTS"):
        # Asked of the kernel before anything is made: in a chroot whose root
        # is no mount point the namespace cannot be made private.
        probe = subprocess.run(["unshare", "-m", "--propagation", "private", "true"],
                               capture_output=True, text=True)
        if probe.returncode != 0:
            sys.exit("watch_latency: no private mount namespace here: " + probe.stderr.strip())
        os.environ["CAMTUNE_PRIVATE_MOUNTS"] = "1"
        os.execvp("unshare", ["unshare", "-m", "--propagation", "private",
                              sys.executable, os.path.abspath(__file__), cli, str(runs)])
    scratch = tempfile.mkdtemp(prefix="camtune-watch-bench-")
    loop = None
    bound = None
    try:
        image = os.path.join(scratch, "card.img")
        with open(image, "wb") as f:
            f.truncate(16 << 20)
        subprocess.run(["mke2fs", "-q", "-t", "ext4", "-L", "CARD", image], check=True)
        loop = subprocess.run(["losetup", "-f", "--show", image], check=True,
                              capture_output=True, text=True).stdout.strip()
        one = os.path.join(scratch, "removable")
        with open(one, "w") as f:
            f.write("1")
        bound = "/sys/devices/virtual/block/%s/removable" % os.path.basename(loop)
        subprocess.run(["mount", "--bind", one, bound], check=True)
        point = os.path.join(scratch, "mnt")
        os.mkdir(point)
        measure(cli, loop, point, runs)
    finally:
        for target in (os.path.join(scratch, "mnt"), bound):
            if target and os.path.ismount(target):
                subprocess.run(["umount", target])
        if loop:
            subprocess.run(["losetup", "-d", loop])
        shutil.rmtree(scratch, ignore_errors=True)


def measure(cli, loop, point, runs):
    libc = ctypes.CDLL(None, use_errno=True)
    expected = subprocess.run([cli, "write", "--set-clock", "NO", "--stdout"], check=True,
                              capture_output=True).stdout
    watch = subprocess.Popen([cli, "watch", "--set-clock", "NO"], stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
    watch.stderr.readline()  # waiting for cards
    watched, bare = [], []
    try:
        for _ in range(runs):
            if libc.mount(loop.encode(), point.encode(), b"ext4", 0, None) != 0:
                sys.exit("mount failed: %s" % os.strerror(ctypes.get_errno()))
            mounted = time.monotonic()
            line = watch.stdout.readline()
            watched.append(time.monotonic() - mounted)
            if not line.startswith(b"Verified "):
                sys.exit("watch said: %r" % line)
            bare.append(bare_write(point, expected))
            subprocess.run(["umount", point], check=True)
    finally:
        watch.terminate()
        watch.wait()
    w, b = statistics.median(watched), statistics.median(bare)
    print("Mount to verified KVXconfig.bin, %d mounts of an ext4 loop-device card:" % runs)
    print("  watch:     median %7.2f ms (min %.2f, max %.2f)" %
          (w * 1e3, min(watched) * 1e3, max(watched) * 1e3))
    print("  bare write median %7.2f ms (min %.2f, max %.2f)" %
          (b * 1e3, min(bare) * 1e3, max(bare) * 1e3))
    print("  watch adds %.2f ms beyond the bare write (target: at most 100 ms); ratio %.2f" %
          ((w - b) * 1e3, w / b if b else float("inf")))


def bare_write(point, data):
    start = time.monotonic()
    temp, target = os.path.join(point, "BARE.TMP"), os.path.join(point, "BARE.BIN")
    fd = os.open(temp, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644)
    os.write(fd, data)
    os.fsync(fd)
    os.close(fd)
    os.rename(temp, target)
    folder = os.open(point, os.O_RDONLY)
    os.fsync(folder)
    os.close(folder)
    with open(target, "rb") as f:
        if f.read() != data:
            sys.exit("bare write read back different bytes")
    elapsed = time.monotonic() - start
    os.remove(target)
    return elapsed


if __name__ == "__main__":
    main()
