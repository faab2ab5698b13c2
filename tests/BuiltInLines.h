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
            "男牛 女鼠：哪年冬天，她会给你挑一条厚实的围巾。你用东西仔细，一条围巾能戴好几个冬天，每回围上，你都会想起是她挑的。");
    case 3:
    case 46: // the same line as row 3
        return QStringLiteral(
            "男鼠 女虎：如果她能够现实一点，让你的心中有无所顾虑，结果还能勉强平顺和气。");
    case 4:
    case 47: // the same line as row 4
        return QStringLiteral("男虎 女鼠：可以生活在一起，但她必须要宽容。");
    case 22:
        return QStringLiteral(
            "男猪 女鼠：你待人实在，亲戚来了总想留他们多住几天。她会把房间、饭菜、出门的路线安排得妥妥帖帖，客人走时都说下次还来。");
    case 42:
        return QStringLiteral(
            "男牛 女狗：争起来，你和她谁也不肯松口。丑戌相刑，僵持下去你们都不好受，你先把对错放下，问问她在意的是什么，心里的疙瘩就解开了。");
    case 43:
        return QStringLiteral(
            "男狗 女牛：看不惯的事，你在外面总想说两句，她会听你说完，再问这事值不值得。你肯停下来想一想她的话，开口就更有分寸。");
    case 44:
    case 255: // the same line as row 44
        return QStringLiteral("男牛 女猪：她能容忍你的缺点，又能讨得你的欢心，两人都能珍惜对方。");
    case 45:
        return QStringLiteral("男猪 女牛：你们是容易真心相爱，但是需要磨合方能够和睦相处的一对。");
    case 232:
        return QStringLiteral(
            "男牛 女狗：你攒钱有耐心，她持家用心，两人都不图虚的。攒下的钱，你们一部分存着应急，一部分留着哪年一起出门走走。");
    case 233:
        return QStringLiteral(
            "男狗 女牛：你们俩都起得早。天刚亮，她已经把窗台擦净，你下楼买回热豆浆，两人在窗边吃完再各自出门。");
    case 256:
        return QStringLiteral("男猪 女牛：你不会感到情和爱的温馨，因为你们会向外发展。");
    case 275:
        return QStringLiteral(
            "男猪 女猪：你们俩都心软，亲友开口求帮忙，谁都不好推辞。亥亥自刑，两人一起揽下的事太多，先累的是自己。约好哪些你应、哪些她应，其余的婉言推掉，日子才松快。");
    default:
        qFatal("row %d is not written out in the tests", row);
    }
}
