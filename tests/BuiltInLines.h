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
            "男牛 女鼠：过年走亲戚，你拎着东西跟在后头，话不多，她却早把每家该带什么、该问候谁排得明明白白。你不必学她的周到，只要在她说累了的时候接过话头，陪长辈多坐一会儿。回家的路上，她会挽着你的胳膊，把一路听来的新鲜事一件件讲给你听。");
    case 3:
    case 46: // the same line as row 3
        return QStringLiteral(
            "男鼠 女虎：如果她能够现实一点，让你的心中有无所顾虑，结果还能勉强平顺和气。");
    case 4:
    case 47: // the same line as row 4
        return QStringLiteral("男虎 女鼠：可以生活在一起，但她必须要宽容。");
    case 22:
        return QStringLiteral(
            "男猪 女鼠：她脑子转得快，嘴也快，拌起嘴来三句话就能把你问得一时接不上话。你不必跟她比口才，你那份好脾气，本就是她最放心的地方。等她说完，递一块削好的苹果过去，她多半会先绷不住笑出来，再小声说一句，其实你说得也有道理。");
    case 42:
        return QStringLiteral(
            "男牛 女狗：丑戌相刑，两个认死理的人碰到一起。她凡事讲原则，超市多找了十块钱，也要走回去还给人家，你认准的路不肯回头。为过年回谁家，你们能僵上好几天。不妨趁着还没僵，早早把两家老人的心思都问一遍，再一起拿主意，到了年三十，两人照样会并排站在灶台前炸丸子。");
    case 43:
        return QStringLiteral(
            "男狗 女牛：吃过晚饭，她会拉你下楼走三圈，一圈不多，一圈不少，刮风下雨也不改。你嘴上笑她死板，脚下却一步不落，她走得慢，你就放慢步子陪着。日子久了，小区里遛弯的老人见你们俩下楼，就知道新闻联播播完了。");
    case 44:
    case 255: // the same line as row 44
        return QStringLiteral("男牛 女猪：她能容忍你的缺点，又能讨得你的欢心，两人都能珍惜对方。");
    case 45:
        return QStringLiteral("男猪 女牛：你们是容易真心相爱，但是需要磨合方能够和睦相处的一对。");
    case 232:
        return QStringLiteral(
            "男牛 女狗：你们俩都不爱把“谢”字挂在嘴上。她会记着你父母爱吃什么、几时该添冬衣，你会爬上她娘家的屋顶，帮老人把天线扶正、把檐沟清干净。谁也不提，谁也都记着。这份情分不声不响，全落在对方家里人身上，比什么都实在。等你从屋顶下来，她早已端着一碗凉茶等在梯子边。");
    case 233:
        return QStringLiteral(
            "男狗 女牛：一场台风预报，就能让你把窗户贴满胶带、把水桶灌满。她却稳得住，会跟在你后头看一遍，把多余的几样悄悄放回去。真到停电的那一晚，你在屋里转来转去，她点上一根蜡烛，摸出一副扑克，说，来，打两把。");
    case 256:
        return QStringLiteral("男猪 女牛：你不会感到情和爱的温馨，因为你们会向外发展。");
    case 275:
        return QStringLiteral(
            "男猪 女猪：亥亥自刑，你们都乐天，能一起吃遍城里的馆子，也会把账单、水电、修水龙头这些事一推再推。最好一开始就说好，你和她谁先看见谁先办，哪件拖过了月底，拖的那个请对方吃一顿。照你们的性子，这顿饭多半会变成抢着请。");
    default:
        qFatal("row %d is not written out in the tests", row);
    }
}
