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
            "男牛 女鼠：你下了班就回家，话不多，工资卡往她手里一交便放了心。她接过去，交水电费、比价钱、给两边老人备年礼，连你同事家办喜事的红包都替你想着。鼠牛本属六合，你的本分配上她的精细，小家稳稳当当。她有时拉你去看场电影，你就陪着，别推说累。");
    case 3:
    case 46: // the same line as row 3
        return QStringLiteral(
            "男鼠 女虎：如果她能够现实一点，让你的心中有无所顾虑，结果还能勉强平顺和气。");
    case 4:
    case 47: // the same line as row 4
        return QStringLiteral("男虎 女鼠：可以生活在一起，但她必须要宽容。");
    case 22:
        return QStringLiteral(
            "男猪 女鼠：你好客，不爱算账，朋友一招呼就请客，信用卡账单常让她皱眉。她会过日子，超市的积分都攒着换东西。她管钱，你管热闹，这样的分工倒也和美。合婚的书上没把你们列进好配，可过起日子来，你们不比谁差。");
    case 42:
        return QStringLiteral(
            "男牛 女狗：丑戌相刑，两个认死理的人碰到一起。她讲原则，是非对错分得清清楚楚，超市多找了十块钱，也要走回去还给人家。你固执，认准的路不肯回头。为过年回谁家、房子买在哪儿，你们能僵上一个星期，谁也不先开口。可到了年三十，两人还是一起包好了年夜饭的饺子。");
    case 43:
        return QStringLiteral(
            "男狗 女牛：冷战是你们最熟悉的吵法。你正直，看不得她在人情上吃亏，非要替她出头，她却偏说这是她自己的事。话不投机，两人各回各屋，一顿饭吃得只剩碗筷声。牛狗相刑，刑在两个都不肯先软。过两天你把她爱吃的菜端上桌，她也就接了这个台阶。");
    case 44:
    case 255: // the same line as row 44
        return QStringLiteral("男牛 女猪：她能容忍你的缺点，又能讨得你的欢心，两人都能珍惜对方。");
    case 45:
        return QStringLiteral("男猪 女牛：你们是容易真心相爱，但是需要磨合方能够和睦相处的一对。");
    case 232:
        return QStringLiteral(
            "男牛 女狗：她替你父母排队挂号，你替她娘家修好漏雨的屋顶，谁都不提一个谢字。你们虽是相刑，却也相知。吵得最凶的那几年过去，到了中年才明白，对方那股倔劲，正是自己当初看上的地方。");
    case 233:
        return QStringLiteral(
            "男狗 女牛：都说相刑的夫妻磨得厉害，你们也不例外，可磨到后来，磨出了几分默契。你操心多，孩子发烧你整夜睡不着。她稳，量体温、喂药、记时间，一样不乱。那一夜之后你才知道，她平日话少，遇事却最沉得住气。");
    case 256:
        return QStringLiteral("男猪 女牛：你不会感到情和爱的温馨，因为你们会向外发展。");
    case 275:
        return QStringLiteral(
            "男猪 女猪：亥亥自刑，两个乐天的人在一起，开头几年其乐融融，吃遍了城里的馆子。日子久了，账单没人理，水龙头漏了一个月才找人修，谁也不愿先操这份心。定好谁管钱、谁管家，一团和气才不会变成一团乱麻。");
    default:
        qFatal("row %d is not written out in the tests", row);
    }
}
