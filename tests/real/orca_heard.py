"""What the screen reader Orca says in the real window, used with the keyboard alone.

Run on an X server, inside a session bus of its own, with speech set up (orca-on-x11.sh does):
    orca_heard.py <path to qelmaro> <publisher site name> <publisher host> <scratch folder>

Orca writes every utterance that it hands to speech-dispatcher into its debug log. The log is
given a pseudo-terminal to write to, so that each line arrives as it is written; after every
key the test waits until Orca has written nothing for a while, then reads what it said.
"""

import os
import re
import subprocess
import sys
import threading
import time
import tty

from reader_test import check, finish, focus_program_window, give_up, turn_on_screen_reader

program, site_name, host, work = sys.argv[1:5]
sys.stdout.reconfigure(line_buffering=True)

# No output at all for this long from Orca, which logs every event it gets and everything it
# does with it: it has finished speaking what the last key brought about, even when the
# program, busy on a loaded machine, was slow to tell it.
QUIET = 1.5


class Orca:
    """Orca, started with its debug log on a pseudo-terminal that this reads line by line."""

    # Orca 48 hands a lone character (as "空" for a blank line) to the speech server as a
    # character, not as marked-up text.
    SPEAKING = re.compile(
        r"SPEECH DISPATCHER: Speaking '(?:<speak>(.*?)</speak>'|([^'\n]*)' as char)", re.S)

    def __init__(self):
        master, log = os.openpty()
        tty.setraw(log)
        # Kept open, so that the terminal lives however often Orca opens and closes it.
        self._log = log
        self._master = master
        self._lines = []
        self._last = time.monotonic()
        self._lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()
        env = dict(os.environ, LANG="zh_CN.UTF-8", LANGUAGE="zh_CN", LC_ALL="zh_CN.UTF-8")
        self.process = subprocess.Popen(
            ["orca", "--debug-file", os.ttyname(log), "-u", os.path.join(work, "orca")],
            env=env, stdout=open(os.path.join(work, "orca.out"), "w"), stderr=subprocess.STDOUT)

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self._lock:
                self._lines += [line.decode("utf-8", "replace") for line in complete]
                self._last = time.monotonic()

    def utterances(self):
        """Everything Orca has handed to speech-dispatcher so far, in order."""
        with self._lock:
            log = "\n".join(self._lines)
        said = []
        for match in self.SPEAKING.finditer(log):
            # A line break in the text goes on in the log after an indent of 18 spaces.
            text = re.sub(r"\n {18}", "\n", match.group(1) or match.group(2) or "")
            text = re.sub(r"<mark [^>]*/>", "", text)
            said.append(text.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&"))
        return said

    def line_count(self):
        with self._lock:
            return len(self._lines)

    def fall_silent(self, since, seconds=60.0):
        """Waits until Orca has logged something after line `since` and then nothing more."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            with self._lock:
                new = self._lines[since:]
                quiet = time.monotonic() - self._last
            if new and quiet >= QUIET:
                return
            time.sleep(0.1)
        give_up(f"Orca never fell silent; it said {self.utterances()[-10:]}")

    def wait_to_read(self, since, text, seconds=60.0):
        """Waits until the utterances after the first `since` ones, run together, hold `text`
        (both without white space)."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if squashed(text) in squashed("".join(self.utterances()[since:])):
                return
            time.sleep(0.1)
        give_up(f"Orca never read {text}; it said {self.utterances()[since:][-10:]}")

    def stop(self):
        """Ends Orca, killing it where it does not end in time, as it may not in the middle of
        speaking."""
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            print("Orca did not end in 10 s; killed")
            self.process.kill()
            self.process.wait()

    def save(self, path):
        with self._lock, open(path, "w", encoding="utf-8") as out:
            out.write("\n".join(self._lines))


def press(*keys):
    """Presses keys, one after the other, and returns the utterances Orca made of them."""
    before_lines = orca.line_count()
    before = len(orca.utterances())
    subprocess.run(["xdotool", "key", "--delay", "120", *keys], check=True)
    orca.fall_silent(before_lines)
    said = orca.utterances()[before:]
    print(f"{' '.join(keys)}: {said}")
    return said


def squashed(text):
    """The text without white space, nor the full stops Orca puts at an utterance's end for a
    pause."""
    return re.sub(r"\s", "", re.sub(r"\.(\s|$)", r"\1", text))


def heard(said, *texts):
    """Whether all of the texts were said, each within one utterance."""
    return all(any(text in utterance for utterance in said) for text in texts)


def on_tab(said, caption):
    """Whether the focus was said to be on the tab row, at the tab with this caption: Orca 48
    names the tab ("Qelmaro1.0 选项卡"), Orca 43 the row by its current tab ("Qelmaro1.0
    选项卡列表")."""
    return any(re.search(rf"(?:^|\s){re.escape(caption)} 选项卡(?:列表)?(?:\.|\s|$)", utterance)
               for utterance in said)


def tab_to(what, text):
    """Tabs on until Orca names the control, at most once round the window."""
    for _ in range(10):
        if heard(press("Tab"), text):
            return
    give_up(f"Tab never reached {what}")


# The entries of 男龙 and 女鸡, as the query shows them.
DRAGON_ROOSTER = ("男龙 女鸡：辰酉六合，民间还拿龙凤呈祥来比这一对。你胸中有丘壑，"
                  "想得大，她把家打理得有条不紊，还会在你犹豫时给出干脆的意见。"
                  "你们站在一起，一个有气度，一个有光彩。走亲戚那天，她会替你把领带重新系一遍，"
                  "你替她拎着那只她最喜欢的包，一进门，满屋子的人都会迎上来。")
ROOSTER_DRAGON = ("男鸡 女龙：她遇事敢担当，娘家有难处第一个找她。你心思细密，"
                  "她应下的事，经你一安排，就有了时间表和预算。她有时会嫌你啰嗦，"
                  "你也会怪她应承得太快。可她答应的事，你总能帮她办圆，"
                  "事后她会当着娘家人说，这一摊都是他理的。")
# Short enough to stand on the first screen line of the result whatever the font's metrics.
FIRST_WORDS = DRAGON_ROOSTER[:10]
# Short enough to stand on the last screen line of the result whatever the font's metrics.
LAST_WORDS = "是他理的。"
PUBLISHER_LINE = f"{site_name} {host}      我为人人 人人为我"


def check_window():
    # The pairing list, reached with Tab: its first arrow key selects and says the first row.
    tab_to("the pairing list", "配对列表")
    said = press("Down")
    check(heard(said, "男鼠 女鼠"), f"the first Down in the list says row 0, 男鼠 女鼠: {said}")

    # Orca's read-status-bar command (Orca+Enter on the keypad, twice): the status text, in
    # the status bar alone, so hearing it is hearing the status bar; and no default button,
    # since the window has none. The role's own word is the accessibility library's: Orca 43
    # says "状态栏", Orca 48 "status bar", as that library has no Chinese for it.
    said = press("Insert+KP_Enter", "Insert+KP_Enter")
    check(heard(said, "当前数据库版本:1.0.20131128.276"),
          f"the status bar is read with its text: {said}")
    check(not heard(said, "状态栏 状态栏"), f"the status bar is not named by its role: {said}")
    check(not heard(said, "默认按钮"), f"no button is called the default one: {said}")

    # The 关于 page, chosen on the tab row: its tab carries the page's one line.
    said = press("shift+Tab")
    check(on_tab(said, "Qelmaro1.0"), f"Shift+Tab from the list goes to the tab row: {said}")
    said = press("Right")
    check(heard(said, "关于 选项卡", PUBLISHER_LINE),
          f"selecting the 关于 tab says the publisher line: {said}")
    said = press("KP_Enter")
    check(heard(said, "关于", PUBLISHER_LINE), f"where-am-I on the 关于 tab says the line: {said}")
    press("Left")

    # The page keys, from inside the query page: the next page and round again, named.
    tab_to("the pairing list", "配对列表")
    for keys, tab in (("ctrl+Tab", "关于 选项卡"), ("ctrl+Tab", "Qelmaro1.0 选项卡"),
                      ("ctrl+Next", "关于 选项卡"), ("ctrl+Prior", "Qelmaro1.0 选项卡"),
                      ("ctrl+shift+Tab", "关于 选项卡"), ("ctrl+shift+Tab", "Qelmaro1.0 选项卡")):
        said = press(keys)
        check(heard(said, tab), f"{keys} goes to {tab}: {said}")

    # A query made with the keyboard alone: 男龙 and 女鸡, then Return on 查询.
    tab_to("the man's selector", "男方生肖 组合框")
    press(*["Down"] * 5)
    press("Tab")
    press(*["Down"] * 10)
    said = press("shift+Tab", "shift+Tab")
    check(heard(said, "男龙"), f"the man's selector holds 男龙: {said}")
    check(heard(said, "查询 按钮"), f"Shift+Tab goes back to 查询: {said}")
    press("Return")

    # Into the result view: the reader starts at the first entry, not on the empty line.
    said = press("shift+Tab")
    check(heard(said, "查询结果 文本", FIRST_WORDS),
          f"entering the result view after the query says its first entry: {said}")
    said = press("KP_Enter")
    check(heard(said, FIRST_WORDS) and not heard(said, "新行"),
          f"where-am-I in the result view says the first entry: {said}")

    # The whole query read line by line: Down from the first entry's line says every screen
    # line in turn, down to the last one of the second entry.
    lines = [utterance for utterance in said if FIRST_WORDS in utterance][:1]
    for _ in range(20):
        said = press("Down")
        lines += said
        if heard(said, LAST_WORDS):
            break
    # Orca ends an utterance with a full stop for a pause, and a line may end in a space.
    read = re.sub(r"\s", "", "".join(line.rstrip(".") for line in lines))
    entries = [re.sub(r"\s", "", entry) for entry in (DRAGON_ROOSTER, ROOSTER_DRAGON)]
    check(0 <= read.find(entries[0]) < read.find(entries[1]),
          f"Down reads both entries in order, line by line: {lines}")
    check("空" in [line.rstrip(".") for line in lines],
          f"Down says the empty line between the entries is blank: {lines}")

    # Say-all (Plus on the keypad) from the first entry's line reads it through, in pieces
    # that each end where a sentence or a screen line ends, never inside a word elsewhere:
    # Orca 43 reads this view by sentences; Orca 48 by screen lines, since it reads by sentences
    # only where the text's first sentence is not empty, and this view starts with an empty
    # line. It is stopped at the entry's end: at the empty line between the entries Orca 43
    # hands speech-dispatcher an empty utterance and waits for word that it was spoken, which
    # the speech server's client may lose, so the rest of a say-all cannot be relied upon.
    press("ctrl+Home")
    said = press("Down")
    check(heard(said, FIRST_WORDS),
          f"Down from the empty top line says the first entry: {said}")
    before = len(orca.utterances())
    subprocess.run(["xdotool", "key", "KP_Add"], check=True)
    orca.wait_to_read(before, DRAGON_ROOSTER)
    said = orca.utterances()[before:]
    press("Control_L")
    print(f"KP_Add: {said}")
    pieces = [squashed(u) for u in said if squashed(u) and squashed(u) in squashed(DRAGON_ROOSTER)]
    check(squashed(DRAGON_ROOSTER) in "".join(pieces),
          f"say-all reads the first entry through, in order: {said}")
    sentences = {squashed(sentence + "。") for sentence in DRAGON_ROOSTER.split("。") if sentence}
    screen_lines = {squashed(line) for line in lines}
    cut = [piece for piece in pieces if piece not in sentences | screen_lines]
    check(not cut, f"say-all cuts the entry only where a sentence or a screen line ends: {cut}")

    # Nothing is ever said twice running, as "状态栏 状态栏" was.
    repeated = [u for u in orca.utterances() if re.search(r"(?:^|\s)(\S+) \1(?:\s|\.|$)", u)]
    check(not repeated, f"no name repeats its role: {repeated}")


turn_on_screen_reader()
orca = Orca()
qelmaro = None
try:
    start = time.monotonic()
    while not any("屏幕阅读器" in said for said in orca.utterances()):
        if time.monotonic() - start > 60 or orca.process.poll() is not None:
            # Orca also ends at once where another Orca of this user runs.
            with open(os.path.join(work, "orca.out"), encoding="utf-8", errors="replace") as out:
                give_up(f"Orca did not start: {orca.utterances()}, it wrote {out.read()!r}")
        time.sleep(0.1)
    orca.fall_silent(0)

    qelmaro = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    lines = orca.line_count()
    focus_program_window()
    orca.fall_silent(lines)
    said = orca.utterances()
    check(heard(said, "退出 按钮"), f"the window opens with the focus on 退出: {said}")

    check_window()
finally:
    # Where to keep Orca's whole debug log, for a look at what it did (the scratch folder goes).
    if os.environ.get("QELMARO_ORCA_LOG"):
        orca.save(os.environ["QELMARO_ORCA_LOG"])
    if qelmaro:
        qelmaro.terminate()
        try:
            qelmaro.wait(10)
        except subprocess.TimeoutExpired:
            print("the program did not end in 10 s; killed")
            qelmaro.kill()
            qelmaro.wait()
    orca.stop()

finish("what Orca says in the window: ok")
