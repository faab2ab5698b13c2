#pragma once

#include <QString>

// Lines of the built-in table as the result view shows them, written out: what a test expects
// to read there. Only the rows the tests show are here.
inline QString builtInLine(int row) {
    switch (row) {
    case 0:
        return QStringLiteral(
            "男鼠 女鼠：最佳的选择。两人是在一块儿，定能产生甜蜜的爱情。能真正领略到柔情似水的感受，令人羡慕不已。");
    case 2:
        return QStringLiteral(
            "男牛 女鼠：逛一趟集市，她能淘回你想不到的好东西。你给她安稳，她给你活气，结为夫妻会越过越兴旺。");
    case 3:
    case 46: // the same line as row 3
        return QStringLiteral(
            "男鼠 女虎：如果她能够现实一点，让你的心中有无所顾虑，结果还能勉强平顺和气。");
    case 4:
    case 47: // the same line as row 4
        return QStringLiteral("男虎 女鼠：可以生活在一起，但她必须要宽容。");
    case 22:
        return QStringLiteral(
            "男猪 女鼠：给她惊喜不必挑贵的，你留意她平日多看了两眼的东西就好。平和的一对，小心意攒多了就是好日子。");
    case 42:
        return QStringLiteral(
            "男牛 女狗：丑戌相刑，这份缘分难在开头，越往后越顺。争执时你先把她的理说一遍，再讲自己的，僵局便化解了。");
    case 43:
        return QStringLiteral(
            "男狗 女牛：她若想在阳台养一缸鱼，你帮着挑鱼、换水，下班后两人看上几分钟就解了乏。这样的姻缘越久越稳。");
    case 44:
    case 255: // the same line as row 44
        return QStringLiteral("男牛 女猪：她能容忍你的缺点，又能讨得你的欢心，两人都能珍惜对方。");
    case 45:
        return QStringLiteral("男猪 女牛：你们是容易真心相爱，但是需要磨合方能够和睦相处的一对。");
    case 232:
        return QStringLiteral(
            "男牛 女狗：家里的钱商量着管，账上就不会有大起落。她精打细算，你心里有数，每到年底把一年的账摊开看一看，心里就都踏实了。");
    case 233:
        return QStringLiteral(
            "男狗 女牛：能同甘共苦的一对。春节回家，车票你抢，年货她挑，大包小包轮流拎，累归累，心里是满的。");
    case 256:
        return QStringLiteral("男猪 女牛：你不会感到情和爱的温馨，因为你们会向外发展。");
    case 275:
        return QStringLiteral(
            "男猪 女猪：亥亥自刑，同属相的一对要更细心地照看彼此。她生日你记着，你忙起来，她记着提醒你歇一歇。这样互相记挂，日子又暖又长久。");
    default:
        qFatal("row %d is not written out in the tests", row);
    }
}
